/*
 * Drives scene objects from creation to removal. frame() advances the clock, then runs start,
 * fixedUpdate, update, delayed calls and lateUpdate over frameComponents_, a sorted list of raw
 * pointers that snapshot() rebuilds when structure_ has moved. Destroying objects or components
 * and loading a scene are queued during these phases and carried out at the end of frame(), which
 * keeps the pointers usable. refreshComponent() brings a component's live_ flag in line with its
 * owner, for new scenes, copies and activation changes alike.
 */
#include "platform/core/Engine.h"

#include "platform/core/Behaviour.h"
#include "platform/core/CloneContext.h"
#include "platform/core/Platform.h"

#include <algorithm>

namespace perico {

Engine::Engine(Platform& platform)
    : platform_(platform), activeScene_(std::make_unique<Scene>(*this, "")),
      persistentScene_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {
    // instantiate() activates a copy only in a live scene, so both scenes are marked live before
    // anything is loaded.
    activeScene_->live_ = true;
    persistentScene_->live_ = true;
}

Engine::~Engine() {
    // Tear down like a scene unload, so behaviours see onDisable/onDestroy.
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()})
        while (scene->rootCount() > 0) {
            tearDown(scene->root(0));
            scene->roots_.erase(scene->roots_.begin());
        }
}

Clock& Engine::clock() const {
    return platform_.clock();
}

// ---- scenes -------------------------------------------------------------------------

void Engine::loadScene(const std::string& name) {
    if (!loader_.contains(name)) {
        platform_.log().error("cannot load the scene \"" + name + "\": no scene has that name");
        ++refusedLoads_;
        return;
    }
    // A later request in the same frame replaces an earlier one: asking for A and then B builds
    // only B. A refused name leaves an earlier request standing.
    pendingLoad_ = name;
}

void Engine::startWith(const std::string& name) {
    if (!loader_.contains(name)) throw std::invalid_argument("no scene is named \"" + name + "\"");
    buildScene(name);
}

void Engine::keepAcrossLoads(SceneObject& object) {
    if (object.parent()) {
        platform_.log().warning("only root objects can survive scene loads: \"" + object.name() +
                                "\" is not one");
        return;
    }
    if (&object.scene() == persistentScene_.get()) return;
    std::unique_ptr<SceneObject> owned = object.scene_->detachRoot(object);
    persistentScene_->roots_.push_back(std::move(owned));
    structureChanged();
    object.setSceneRecursive(*persistentScene_);
}

void Engine::processSceneLoad() {
    if (!pendingLoad_) return;
    std::string name = *pendingLoad_;
    // Cleared before building, so that a loadScene() called from a hook of the new scene is kept
    // and served at the end of the next frame.
    pendingLoad_.reset();
    if (loadRedirect_) {
        std::string other = loadRedirect_(name);
        if (loader_.contains(other)) name = other;
    }
    buildScene(name);
    awaitsStart_ = true;
}

void Engine::buildScene(const std::string& name) {
    while (activeScene_->rootCount() > 0) {
        tearDown(activeScene_->root(0));
        activeScene_->roots_.erase(activeScene_->roots_.begin());
    }
    // The new name is visible while the new objects are created.
    activeScene_ = std::make_unique<Scene>(*this, name);
    (*loader_.find(name))(*activeScene_);
    // Set after the builder has filled the scene: copies it places there are not activated one by
    // one, and their awake() runs once the whole scene exists.
    activeScene_->live_ = true;
    // A root may move to the surviving scene while it comes up: walk a list taken first.
    std::vector<Ref<SceneObject>> roots;
    for (std::size_t i = 0; i < activeScene_->rootCount(); ++i)
        roots.emplace_back(activeScene_->root(i));
    for (const Ref<SceneObject>& root : roots)
        if (SceneObject* object = root.get()) activateTree(*object);
    ++scenesBuilt_;
    platform_.events().emit("scene", {{"name", name}});
    for (auto& system : systems_)
        system->sceneLoaded(*this);
}

// ---- the frame ----------------------------------------------------------------------

void Engine::frame(double seconds) {
    awaitsStart_ = false;
    clock().advance(seconds);
    for (auto& system : systems_)
        system->frameStarted(*this);
    startPending();
    runFixedSteps();
    for (auto& system : systems_)
        system->inputPhase(*this);
    startPending();
    runPhase(&Component::update, "update");
    runDelayedCalls();
    // Picks up what update and the delayed calls changed. A component that came to life there is
    // in the list but has not started, so runPhase() passes over it until the next frame.
    snapshot();
    runPhase(&Component::lateUpdate, "lateUpdate");
    for (auto& system : systems_)
        system->frameEnded(*this);
    processDestroyed();
    processSceneLoad();
}

bool Engine::alive(const Component& component) const {
    return component.live_ && !component.destroyed_ && !component.owner_->destroyPending_ &&
           component.owner_->activeInHierarchy();
}

void Engine::snapshot() {
    if (snapshotStructure_ == structure_) return;
    snapshotStructure_ = structure_;
    frameComponents_.clear();
    forEachRoot([&](SceneObject& root) {
        root.walk([&](SceneObject& object) {
            if (!object.activeSelf_ || object.destroyPending_) return false;
            for (const auto& component : object.components_)
                if (component->live_ && !component->destroyed_) frameComponents_.push_back(component.get());
            return true;
        });
    });
    std::stable_sort(
        frameComponents_.begin(), frameComponents_.end(),
        [](const Component* a, const Component* b) { return a->executionOrder_ < b->executionOrder_; });
}

void Engine::startPending() {
    snapshot();
    // Nothing comes to life without a change of structure: after a pass that left every
    // living component started, the passes on the same structure have nothing to do.
    if (startedThrough_ == snapshotStructure_) return;
    for (Component* component : frameComponents_)
        if (alive(*component) && !component->started_) {
            component->started_ = true;
            guarded(*component, "start", [&] { component->start(); });
        }
    // If a start() changed the structure, the pass is not marked complete, and the next
    // startPending() takes a new snapshot and starts the newcomers.
    if (structure_ == snapshotStructure_) startedThrough_ = snapshotStructure_;
}

void Engine::runPhase(Phase phase, const char* name) {
    // Components are only freed at the end of the frame, so the snapshot stays valid.
    for (Component* component : frameComponents_)
        if (alive(*component) && component->started_)
            guarded(*component, name, [&] { (component->*phase)(); });
}

void Engine::runFixedSteps() {
    // Catches the fixed clock up with frame time. If the step were 0.02 and the frame time went
    // from 0 to 0.05, two steps would run and the loop would stop because 0.06 is past 0.05; the
    // remaining 0.01 carries over. The 1e-9 keeps rounding from delaying a step that falls exactly
    // on the frame time.
    while (clock().fixedTime() + Clock::fixedStep <= clock().time() + 1e-9) {
        snapshot();
        runPhase(&Component::fixedUpdate, "fixedUpdate");
        for (auto& system : systems_)
            system->fixedStep(*this);
        clock().advanceFixed();
    }
}

void Engine::runDelayedCalls() {
    delayedCalls_.runDue(clock().time(), [&](Behaviour& target, const std::string& name) {
        guarded(target, name.c_str(), [&] { target.callNamed(name); });
    });
}

// ---- lifecycle ----------------------------------------------------------------------

void Engine::refreshComponent(Component& component) {
    if (component.destroyed_) return;
    SceneObject& owner = *component.owner_;
    // Only the hierarchy counts here, so a disabled component on an active object still gets
    // awake().
    if (owner.activeInHierarchy() && !component.awoken_) {
        component.awoken_ = true;
        guarded(component, "awake", [&] { component.awake(); });
    }
    // Worked out after awake(), which may have disabled the component or deactivated its object.
    bool shouldLive = component.enabled_ && !component.destroyed_ && owner.activeInHierarchy();
    if (shouldLive != component.live_) structureChanged();
    if (shouldLive && !component.live_) {
        // Set before the hook runs: if onEnable() calls setEnabled(false), the nested refresh
        // finds live_ true and runs the matching onDisable().
        component.live_ = true;
        guarded(component, "onEnable", [&] { component.onEnable(); });
    } else if (!shouldLive && component.live_) {
        component.live_ = false;
        guarded(component, "onDisable", [&] { component.onDisable(); });
    }
}

void Engine::activateTree(SceneObject& object) {
    object.walk([&](SceneObject& current) {
        if (!current.activeInHierarchy()) return false;
        // Indexed, because a hook may add components to this object and the vector may then move
        // its elements.
        for (std::size_t i = 0; i < current.components_.size(); ++i)
            refreshComponent(*current.components_[i]);
        return true;
    });
}

void Engine::deactivateTree(SceneObject& object) {
    object.walk([&](SceneObject& current) {
        for (std::size_t i = 0; i < current.components_.size(); ++i)
            refreshComponent(*current.components_[i]);
        return true;
    });
}

void Engine::hierarchyActivationChanged(SceneObject& object) {
    if (object.activeInHierarchy())
        activateTree(object);
    else
        deactivateTree(object);
}

// ---- destruction --------------------------------------------------------------------

void Engine::destroy(SceneObject& object) {
    if (object.destroyPending_) return;
    // Marked now, freed in processDestroyed(). From here alive() and findAll() pass the object
    // over, and a second destroy() is ignored.
    object.destroyPending_ = true;
    structureChanged();
    pendingDestroy_.emplace_back(object);
}

void Engine::destroy(Component& component) {
    pendingComponentDestroy_.emplace_back(component);
}

// Ends the lifecycle of a whole tree in two passes, so that the onDisable hooks have run across
// the tree before the first onDestroy. Components that were never awoken get no onDestroy. The
// objects stay in place; the caller removes them from their parent or scene.
void Engine::tearDown(SceneObject& object) {
    structureChanged();
    object.walk([&](SceneObject& current) {
        for (auto& component : current.components_)
            if (component->live_) {
                component->live_ = false;
                guarded(*component, "onDisable", [&] { component->onDisable(); });
            }
        return true;
    });
    object.walk([&](SceneObject& current) {
        for (auto& component : current.components_) {
            if (component->awoken_ && !component->destroyed_)
                guarded(*component, "onDestroy", [&] { component->onDestroy(); });
            component->destroyed_ = true;
            component->expire();
        }
        current.expire();
        return true;
    });
}

void Engine::processDestroyed() {
    // A teardown may destroy more objects: keep going until nothing is pending.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // Moved out first because hooks may queue more objects while this list is being walked;
        // those wait for the next turn of the outer loop.
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (const Ref<SceneObject>& ref : objects) {
            SceneObject* object = ref.get();
            // Empty when an earlier teardown already took the object, as when a parent and then
            // its child were destroyed in one frame.
            if (!object) continue;
            tearDown(*object);
            if (object->parent_)
                object->parent_->detachChild(*object);
            else
                object->scene_->detachRoot(*object);
        }
        auto components = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (const Ref<Component>& ref : components) {
            Component* component = ref.get();
            if (!component) continue;
            // Switching it off first makes refreshComponent() run onDisable() on a live component,
            // so that it comes before onDestroy().
            component->enabled_ = false;
            refreshComponent(*component);
            if (component->awoken_) guarded(*component, "onDestroy", [&] { component->onDestroy(); });
            component->destroyed_ = true;
            component->expire();
            structureChanged();
            std::erase_if(component->owner_->components_,
                          [&](const auto& c) { return c.get() == component; });
        }
    }
}

// ---- copies and look-ups ------------------------------------------------------------

std::unique_ptr<SceneObject> Engine::copyTree(const SceneObject& original, Scene& scene,
                                              CloneContext& context) {
    // Copies one object and then its children, without activating them. Originals are mapped to
    // their copies so that CloneContext::finish() can redirect Refs; destroyed components and
    // children awaiting destruction are left out.
    auto copy = std::make_unique<SceneObject>(scene, original.name_, SceneObject::Kind::World);
    context.map(&original, copy.get());
    copy->tag_ = original.tag_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_ = original.transform_->clone(*copy);
    for (const auto& component : original.components_) {
        if (component->destroyed_) continue;
        std::unique_ptr<Component> twin = component->cloner_(*component);
        twin->owner_ = copy.get();
        context.map(component.get(), twin.get());
        copy->components_.push_back(std::move(twin));
    }
    for (const auto& child : original.children_) {
        if (child->destroyPending_) continue;
        std::unique_ptr<SceneObject> childCopy = copyTree(*child, scene, context);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

SceneObject& Engine::instantiate(const SceneObject& original, SceneObject* parent) {
    Scene& scene = parent ? parent->scene() : *activeScene_;
    std::unique_ptr<SceneObject> copy;
    {
        // The context ends before activateTree(), so Refs copied in awake() or onEnable() are not
        // taken for part of this copy. finish() waits until the full tree is mapped, since a Ref
        // may point to an object copied later.
        CloneContext context;
        copy = copyTree(original, scene, context);
        context.finish();
    }
    copy->name_ = original.name_ + "(Clone)";
    SceneObject& placed = *copy;
    Transform::changed(); // the copy's matrices now hang from another parent
    if (parent) {
        copy->parent_ = parent;
        parent->children_.push_back(std::move(copy));
    } else {
        scene.roots_.push_back(std::move(copy));
    }
    // In a scene still being built the copy stays dormant; buildScene() activates it with the
    // rest.
    if (scene.isLive() && placed.activeInHierarchy()) activateTree(placed);
    return placed;
}

namespace {

// True when the object's own name and its parents' names end with the path's names.
bool matchesPath(const SceneObject& object, std::string_view path) {
    // Compares from the last name upwards. For "Panel/Title", an object Title under Panel under
    // Menu matches: Title, then Panel, and Menu is not looked at. An empty path matches any
    // object.
    const SceneObject* current = &object;
    while (!path.empty()) {
        std::size_t split = path.rfind('/');
        std::string_view last = split == std::string_view::npos ? path : path.substr(split + 1);
        if (!current || current->name() != last) return false;
        path = split == std::string_view::npos ? std::string_view{} : path.substr(0, split);
        current = current->parent();
    }
    return true;
}

} // namespace

std::vector<SceneObject*> Engine::findAll(std::string_view path, bool includeInactive) const {
    std::vector<SceneObject*> found;
    forEachRoot([&](SceneObject& root) {
        root.walk([&](SceneObject& object) {
            if (object.destroyPending_) return false;
            if (!includeInactive && !object.activeSelf_) return false;
            if (matchesPath(object, path)) found.push_back(&object);
            return true;
        });
    });
    return found;
}

SceneObject* Engine::find(std::string_view path) const {
    std::vector<SceneObject*> found = findAll(path, false);
    return found.empty() ? nullptr : found.front();
}

void Engine::reportError(Component& component, const char* phase, const std::string& what) {
    std::string where =
        component.className() + " on \"" + (component.owner_ ? component.owner_->name() : "?") + "\"";
    // A failure that repeats every frame is logged once. Objects sharing class and name also share
    // the key, so the same error from a second one is not logged.
    std::string key = where + "|" + phase + "|" + what;
    if (!reportedErrors_.insert(key).second) return;
    platform_.log().error(where + " failed in " + phase + ": " + what);
}

} // namespace perico
