#pragma once

#include "platform/core/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace perico {

class Engine;

// A loaded scene: its name and its root objects. Builders fill it; once built it
// is live and objects created in it start at once.
class Scene {
  public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    bool isLive() const { return live_; }

    // A new object, as a root or as the last child of `parent`.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // A new interface object (with a RectTransform) under `parent`.
    SceneObject& createInterfaceObject(std::string name, SceneObject* parent = nullptr);

    std::size_t rootCount() const { return roots_.size(); }
    SceneObject& root(std::size_t index) const { return *roots_.at(index); }

  private:
    friend class Engine;
    friend class SceneObject;

    SceneObject& create(std::string name, SceneObject* parent, SceneObject::Kind kind);
    std::unique_ptr<SceneObject> detachRoot(SceneObject& root);

    Engine& engine_;
    std::string name_;
    bool live_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

} // namespace perico
