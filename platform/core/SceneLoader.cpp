/*
 * Looks up scene builders by name, giving null for an unknown one; a found pointer refers to the
 * map's own entry.
 */
#include "platform/core/SceneLoader.h"

namespace perico {

const SceneLoader::Builder* SceneLoader::find(const std::string& name) const {
    auto found = builders_.find(name);
    return found == builders_.end() ? nullptr : &found->second;
}

std::vector<std::string> SceneLoader::names() const {
    std::vector<std::string> all;
    for (const auto& [name, builder] : builders_)
        all.push_back(name);
    return all;
}

} // namespace perico
