/*
 * Keeps a scene's object tree consistent while objects are switched on and off, reordered and
 * moved. Each object is held by its parent's child list or, at the top, by its scene's root list,
 * so a move takes the owning pointer out of one list and puts it into another. Changes that matter
 * beyond the tree are passed on: the engine hears of structure and activation changes, and the
 * shared transform count marks cached world matrices stale. Activation is reported by comparing
 * the state of the whole parent chain before and after a change, and only for live scenes.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace perico {

SceneObject::SceneObject(Scene& scene, std::string name, Kind kind)
    : scene_(&scene), name_(std::move(name)),
      transform_(kind == Kind::Interface ? std::make_unique<RectTransform>(*this)
                                         : std::make_unique<Transform>(*this)) {}

SceneObject::~SceneObject() = default;

Engine& SceneObject::engine() const {
    return scene_->engine();
}

bool SceneObject::isLive() const {
    return scene_->isLive();
}

// One inactive ancestor is enough to make the object inactive, whatever its own flag says.
bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* object = this; object; object = object->parent_)
        if (!object->activeSelf_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Taken before the flag changes. Under an inactive parent both readings are false, so the flag
    // is stored but the engine is not told.
    bool before = activeInHierarchy();
    activeSelf_ = active;
    if (isLive() && before != activeInHierarchy()) engine().hierarchyActivationChanged(*this);
}

RectTransform* SceneObject::rectTransform() const {
    return transform_->asRect();
}

RectTransform& SceneObject::rect() const {
    RectTransform* rect = rectTransform();
    if (!rect) throw std::logic_error("\"" + name_ + "\" is not an interface object");
    return *rect;
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    // The owner must be set before the engine refreshes the component below.
    component->owner_ = this;
    // Taken before the move, which leaves the pointer empty; the component itself stays where it
    // is on the heap.
    Component& attached = *component;
    components_.push_back(std::move(component));
    if (isLive() && activeInHierarchy()) engine().refreshComponent(attached);
    return attached;
}

int SceneObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

void SceneObject::setSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    int current = siblingIndex();
    // An index out of range lands at the nearest end. It counts places after the removal: moving A
    // to 2 in A, B, C leaves B, C and then gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
    engine().structureChanged();
}

void SceneObject::setAsLastSibling() {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    setSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

// For "Panel/Title" the head is "Panel" and the rest "Title". The first child with the head's name
// decides: if it lacks the rest, later children of the same name are not tried. A trailing "/"
// leaves no rest, so the child itself is returned.
SceneObject* SceneObject::find(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : std::string_view{};
    for (const auto& child : children_)
        if (child->name_ == head) return rest.empty() ? child.get() : child->find(rest);
    return nullptr;
}

bool SceneObject::isChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = parent_; object; object = object->parent_)
        if (object == &ancestor) return true;
    return false;
}

// The argument must be a direct child, as the search result is used without a check. The caller
// receives ownership and must keep it, or the object dies.
std::unique_ptr<SceneObject> SceneObject::detachChild(SceneObject& child) {
    auto found =
        std::find_if(children_.begin(), children_.end(), [&](const auto& o) { return o.get() == &child; });
    std::unique_ptr<SceneObject> owned = std::move(*found);
    children_.erase(found);
    owned->parent_ = nullptr;
    Transform::changed();
    return owned;
}

void SceneObject::setSceneRecursive(Scene& scene) {
    walk([&](SceneObject& object) {
        object.scene_ = &scene;
        return true;
    });
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // Refused before anything is detached, since a cycle would leave the subtree owned by itself
    // and out of reach of the scene.
    if (parent && (parent == this || parent->isChildOf(*this)))
        throw std::logic_error("cannot move \"" + name_ + "\" under its own child");
    bool before = activeInHierarchy();
    // World values are read while the old parent chain is still in place; after the detach they
    // would come out differently.
    Vec3 worldPosition = transform_->position();
    float worldRotation = transform_->rotation();
    Vec2 worldScale = transform_->lossyScale();

    // This local pointer keeps the object alive between leaving one list and entering the other.
    std::unique_ptr<SceneObject> self = parent_ ? parent_->detachChild(*this) : scene_->detachRoot(*this);
    engine().structureChanged();
    if (parent) {
        parent->children_.push_back(std::move(self));
        parent_ = parent;
        Transform::changed();
        // Descendants hold a scene pointer of their own, so the whole subtree is switched over.
        if (parent->scene_ != scene_) setSceneRecursive(*parent->scene_);
    } else {
        scene_->roots_.push_back(std::move(self));
    }

    if (keepWorldPosition) {
        // The setters convert through the parent, so they run after the new link is made. Without
        // keepWorldPosition the local values stay and the object may move in the world.
        transform_->setPosition(worldPosition);
        transform_->setRotation(worldRotation);
        Vec2 parentScale = parent ? parent->transform().lossyScale() : Vec2{1, 1};
        Vec3 local = transform_->localScale();
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally. A parent scale of zero
        // gives 0 instead of dividing by it.
        transform_->setLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                                   parentScale.y != 0 ? worldScale.y / parentScale.y : 0, local.z});
    }
    if (isLive() && before != activeInHierarchy()) engine().hierarchyActivationChanged(*this);
}

} // namespace perico
