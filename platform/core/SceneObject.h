/*
 * Declares the node of the scene tree and defines the template searches over its components and
 * children. Ownership runs downwards through unique pointers, while the links to parent and scene
 * are plain pointers that own nothing. Components enter through addComponent, which records how to
 * copy their concrete type and hands them to attach for the owner link and the engine. Lookups
 * match by dynamic cast and pass over components marked destroyed, so a search can ask for a base
 * class.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Tracked.h"
#include "platform/core/Transform.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace perico {

class Engine;
class RectTransform;
class Scene;

// An object of a scene: a name, a tag, an active flag, a transform, components
// and children. The scene (or the parent) owns it; everyone else holds Refs.
class SceneObject : public Tracked {
  public:
    enum class Kind { World, Interface }; // an interface object has a RectTransform

    SceneObject(Scene& scene, std::string name, Kind kind);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // False as soon as this object or an ancestor is switched off, which activeSelf alone does not
    // show.
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    // A null parent makes the object a root of its current scene. Otherwise it becomes the
    // parent's last child and takes over the parent's scene; moving it under itself or a
    // descendant throws std::logic_error.
    void setParent(SceneObject* parent, bool keepWorldPosition = false);
    std::size_t childCount() const { return children_.size(); }
    // An index past the end throws std::out_of_range.
    SceneObject& child(std::size_t index) const { return *children_.at(index); }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // A direct child by name, or a descendant by a path of names ("Panel/Title").
    SceneObject* find(std::string_view path) const;
    // Looks through every level above, not just the direct parent; an object is not a child of
    // itself.
    bool isChildOf(const SceneObject& ancestor) const;

    Transform& transform() const { return *transform_; }
    RectTransform* rectTransform() const;
    RectTransform& rect() const; // throws for a world object

    template <class T, class... Args> T& addComponent(Args&&... args);
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    // Depth first in hierarchy order, from this object; inactive children are skipped unless asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Starts with this object and climbs to the root; inactive ancestors are searched too.
    template <class T> T* getComponentInParent() const;
    // The raw list, which may still hold components marked destroyed that the getters leave out.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Scene& scene() const { return *scene_; }
    Engine& engine() const;
    // True once the object's scene has been built and started (not while its builder runs).
    bool isLive() const;
    bool isDestroyPending() const { return destroyPending_; }

    // Depth-first visit in hierarchy order; `visit` returns false to skip an object's children.
    template <class Visit> void walk(Visit&& visit);

  private:
    friend class Engine;
    friend class Scene;

    Component& attach(std::unique_ptr<Component> component);
    void setSceneRecursive(Scene& scene);
    std::unique_ptr<SceneObject> detachChild(SceneObject& child);
    template <class T>
    void collectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    // Null for a root, whose owner is the scene's root list.
    SceneObject* parent_ = nullptr;
    // Members are destroyed in reverse order: the children go first, then the components, and the
    // transform outlives both.
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

template <class T, class... Args> T& SceneObject::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // The concrete type is known only here, so the way to copy it is stored with the component for
    // code that sees just a Component.
    component->cloner_ = [](const Component& original) -> std::unique_ptr<Component> {
        if constexpr (std::is_copy_constructible_v<T>) {
            // Decided at compile time, so a type without a copy constructor can still be added;
            // only an attempt to copy it throws.
            return std::make_unique<T>(static_cast<const T&>(original));
        } else {
            throw std::logic_error("a " + original.className() + " cannot be copied");
        }
    };
    return static_cast<T&>(attach(std::move(component)));
}

// Returns the first match in the order the components were added, or null.
template <class T> T* SceneObject::getComponent() const {
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_) return match;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_)
            found.push_back(match);
    return found;
}

template <class T>
void SceneObject::collectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    // For the starting object this looks at its ancestors as well, so a search from an active
    // object under an inactive parent finds nothing.
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* match : getComponents<T>()) {
        found.push_back(match);
        if (firstOnly) return;
    }
    for (const auto& child : children_) {
        // Passing over an inactive child leaves out its whole subtree, even where descendants have
        // their own flag set.
        if (!includeInactive && !child->activeSelf_) continue;
        child->collectInChildren(found, includeInactive, firstOnly);
        // A match further down ends the search at each level on the way back up, so the list holds
        // at most one.
        if (firstOnly && !found.empty()) return;
    }
}

template <class T> T* SceneObject::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T> std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive, false);
    return found;
}

template <class T> T* SceneObject::getComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent_)
        if (T* match = object->getComponent<T>()) return match;
    return nullptr;
}

// Returning false skips the children of that object only; its siblings are still visited. A visit
// must not remove or reorder objects in a list being walked, because the index would then miss or
// repeat some.
template <class Visit> void SceneObject::walk(Visit&& visit) {
    if (!visit(*this)) return;
    // Index loop: a visit may add children at the end.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->walk(visit);
}

} // namespace perico
