#include "platform/physics/ContactHandlers.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/ContactHandler.h"

namespace perico {

ContactHandlers::List ContactHandlers::of(const SceneObject& object) {
    if (handlers_ && unchanged(object)) return handlers_;
    seen_.clear();
    auto handlers = std::make_shared<std::vector<Entry>>();
    for (const auto& component : object.components()) {
        seen_.emplace_back(*component);
        if (auto* handler = dynamic_cast<ContactHandler*>(component.get()))
            handlers->push_back({Ref<Component>(*component), handler});
    }
    handlers_ = std::move(handlers);
    return handlers_;
}

// A destroyed component reads as empty, so a new one at its old address is still a change.
bool ContactHandlers::unchanged(const SceneObject& object) const {
    const auto& components = object.components();
    if (components.size() != seen_.size()) return false;
    for (std::size_t i = 0; i < components.size(); ++i)
        if (seen_[i].get() != components[i].get()) return false;
    return true;
}

} // namespace perico
