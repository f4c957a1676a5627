/*
 * Creates scene objects and hands each to its single owner: the parent's child list, or the
 * scene's root list when there is no parent. Taking a root out passes ownership to the caller.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace perico {

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    return create(std::move(name), parent, SceneObject::Kind::World);
}

SceneObject& Scene::createInterfaceObject(std::string name, SceneObject* parent) {
    return create(std::move(name), parent, SceneObject::Kind::Interface);
}

SceneObject& Scene::create(std::string name, SceneObject* parent, SceneObject::Kind kind) {
    // A child always joins its parent's scene, even when the call was made on another one.
    Scene& home = parent ? parent->scene() : *this;
    auto object = std::make_unique<SceneObject>(home, std::move(name), kind);
    SceneObject& created = *object;
    if (parent) {
        created.parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return created;
}

// The object must be a root of this scene, since the search result is used unchecked.
std::unique_ptr<SceneObject> Scene::detachRoot(SceneObject& root) {
    auto found = std::find_if(roots_.begin(), roots_.end(), [&](const auto& o) { return o.get() == &root; });
    std::unique_ptr<SceneObject> owned = std::move(*found);
    roots_.erase(found);
    return owned;
}

} // namespace perico
