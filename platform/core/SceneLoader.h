#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace perico {

class Scene;

// Maps scene names to the builders that make them.
class SceneLoader {
  public:
    using Builder = std::function<void(Scene&)>;

    void add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    bool contains(const std::string& name) const { return builders_.contains(name); }
    const Builder* find(const std::string& name) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, Builder> builders_;
};

} // namespace perico
