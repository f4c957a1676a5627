#pragma once

#include "platform/core/Tracked.h"

#include <functional>
#include <memory>
#include <string>

namespace perico {

class Engine;
class SceneObject;
class Transform;

// Something attached to a scene object: a widget, a player, a body, a behaviour.
// The engine calls the lifecycle hooks: awake once when the object is first
// active, onEnable/onDisable as it becomes usable or not, start once before its
// first frame, update/lateUpdate each frame, fixedUpdate each physics step, and
// onDestroy when it goes. A component switched off gets no frame calls.
class Component : public Tracked {
  public:
    Component() = default;
    Component(const Component&);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    bool isAttached() const { return owner_ != nullptr; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& objectName() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lower runs first within a frame phase; equal orders keep hierarchy order.
    int executionOrder() const { return executionOrder_; }
    void setExecutionOrder(int order);

    // The class name, for logs.
    std::string className() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

  private:
    friend class SceneObject;
    friend class Engine;

    SceneObject* owner_ = nullptr;
    std::function<std::unique_ptr<Component>(const Component&)> cloner_;
    bool enabled_ = true;
    int executionOrder_ = 0;
    // Lifecycle bookkeeping, kept by the engine.
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // between onEnable and onDisable
    bool destroyed_ = false;
};

} // namespace perico
