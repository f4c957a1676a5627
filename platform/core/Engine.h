#pragma once

#include "platform/core/DelayedCalls.h"
#include "platform/core/DrawnState.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec2.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace perico {

class CloneContext;
class Clock;
class Platform;

// Runs scenes: the lifecycle of their objects, delayed calls, scene loads at the
// end of a frame, objects that survive loads, and the error boundary around
// every callback. One thread does all of it.
class Engine {
  public:
    explicit Engine(Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Platform& platform() const { return platform_; }
    Clock& clock() const;
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    SceneLoader& sceneLoader() { return loader_; }

    // Systems.
    template <class T, class... Args> T& addSystem(Args&&... args);
    template <class T> T* system() const;

    // Scenes. A load happens at the end of the frame; an unknown name is logged and ignored.
    void loadScene(const std::string& name);
    // Asked at each load which scene to build in place of the one asked for (its
    // own name for most): a gate that an app keeps over where a load may lead.
    void setLoadRedirect(std::function<std::string(const std::string& name)> redirect) {
        loadRedirect_ = std::move(redirect);
    }
    // How many loads were refused for an unknown name, so that whoever waits for a
    // load (a cover over the screen) can see that none is coming.
    std::uint64_t refusedLoads() const { return refusedLoads_; }
    // Loads the first scene at once, before the first frame.
    void startWith(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_->name(); }
    Scene& activeScene() const { return *activeScene_; }
    Scene& persistentScene() const { return *persistentScene_; }
    // Moves a root object to the scene that survives loads.
    void keepAcrossLoads(SceneObject& object);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // One frame of `seconds`.
    void frame(double seconds);

    // Objects.
    void destroy(SceneObject& object);
    void destroy(Component& component);
    // A copy of `original` with all its components and children, named "<name>(Clone)",
    // under `parent` (or as a root of the active scene).
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // The first active object with this name (or path of names) in the loaded scenes.
    SceneObject* find(std::string_view path) const;
    // All objects matching a name or a path ("A/B": a B whose parent is named A).
    std::vector<SceneObject*> findAll(std::string_view path, bool includeInactive) const;
    // Visits every object of the active scene and then of the surviving one.
    template <class Visit> void forEachRoot(Visit&& visit) const;

    // How many scenes have been built so far: a host sees a new one by it changing.
    std::uint64_t scenesBuilt() const { return scenesBuilt_; }
    // A scene was built at the end of the frame just run: its objects start in the
    // next one, so this frame's picture is not what the scene shows.
    bool sceneAwaitsStart() const { return awaitsStart_; }

    // The screen, in pixels.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size) { DrawnState::set(screenSize_, size); }

    // Moves whenever a frame could draw another picture than the last: a drawn value,
    // a transform or the structure changed (see DrawnState). A host that finds it
    // where it was at the last frame it drew has nothing new to show.
    std::uint64_t pictureVersion() const {
        return DrawnState::changes() + Transform::changeCount() + structure_;
    }

    // The error boundary: runs `call`, and an exception out of it is logged once
    // with the component's class and object name.
    template <class Call> void guarded(Component& component, const char* phase, Call&& call);
    void reportError(Component& component, const char* phase, const std::string& what);

    // Called by objects and components when their state changes.
    void hierarchyActivationChanged(SceneObject& object);
    // Something changed which components run, or their order (objects moved, made,
    // destroyed): the frame's list of components is taken again.
    void structureChanged() { structure_ = ++structureChanges_; }
    // Moves on at each such change; no two engines of a process share a value, so
    // a list cached under it is never taken for another engine's.
    std::uint64_t structureVersion() const { return structure_; }
    void refreshComponent(Component& component);

  private:
    using Phase = void (Component::*)();

    void activateTree(SceneObject& object);
    void deactivateTree(SceneObject& object);
    void bringUp(Component& component);
    void bringDown(Component& component);
    void snapshot();
    void runPhase(Phase phase, const char* name);
    void startPending();
    void runFixedSteps();
    void runDelayedCalls();
    void processDestroyed();
    void tearDown(SceneObject& object);
    void processSceneLoad();
    void buildScene(const std::string& name);
    bool alive(const Component& component) const;
    static std::unique_ptr<SceneObject> copyTree(const SceneObject& original, Scene& scene,
                                                 CloneContext& context);

    Platform& platform_;
    DelayedCalls delayedCalls_;
    SceneLoader loader_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::optional<std::string> pendingLoad_;
    std::function<std::string(const std::string&)> loadRedirect_;
    std::vector<Ref<SceneObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<Component*> frameComponents_;
    static inline std::uint64_t structureChanges_ = 0;
    std::uint64_t structure_ = ++structureChanges_,
                  snapshotStructure_ = 0; // the list is taken at most once per change
    std::uint64_t startedThrough_ = 0;    // the structure on which every living component has started
    std::set<std::string> reportedErrors_;
    Vec2 screenSize_{1280, 720};
    bool quitRequested_ = false;
    std::uint64_t refusedLoads_ = 0;
    std::uint64_t scenesBuilt_ = 0;
    bool awaitsStart_ = false;
};

template <class T, class... Args> T& Engine::addSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *system;
    systems_.push_back(std::move(system));
    return added;
}

template <class T> T* Engine::system() const {
    for (const auto& system : systems_)
        if (auto* match = dynamic_cast<T*>(system.get())) return match;
    return nullptr;
}

template <class Visit> void Engine::forEachRoot(Visit&& visit) const {
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()})
        for (std::size_t i = 0; i < scene->rootCount(); ++i)
            visit(scene->root(i));
}

template <class Call> void Engine::guarded(Component& component, const char* phase, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        reportError(component, phase, error.what());
    } catch (...) {
        reportError(component, phase, "unknown error");
    }
}

} // namespace perico
