#pragma once

namespace perico {

class Engine;

// A part of the engine that works on the whole scene at fixed points of a frame:
// interface layout and pointer routing, physics, audio. Systems run in the order
// they were added.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;

    virtual void frameStarted(Engine&) {} // after the clock advanced, before any callback
    virtual void fixedStep(Engine&) {}    // after each step's fixedUpdate calls
    virtual void inputPhase(Engine&) {}   // after the fixed steps, before update
    virtual void frameEnded(Engine&) {}   // after lateUpdate, before destruction and loads
    virtual void sceneLoaded(Engine&) {}  // after a new scene's objects were created
};

} // namespace perico
