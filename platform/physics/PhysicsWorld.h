#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/math/Vec2.h"
#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/SpaceContactFilter.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace perico {

class Collider2D;
class Component;
class Engine;
class PhysicsBody;
class RigidBody2D;
class Scene;
class SceneObject;

// The 2D physics of an engine: one solver world stepped in the engine's fixed
// step. Before the step bodies take the poses code gave their objects; after it,
// objects follow the bodies that moved, and the contacts of the step reach the
// ContactHandler behaviours of both objects as enter, stay and exit, never from
// inside the solver. Add it with engine.addSystem<PhysicsWorld>().
class PhysicsWorld : public EngineSystem {
  public:
    static constexpr int velocityIterations = 8;
    static constexpr int positionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The engine's physics world; an engine without one is a set-up error.
    static PhysicsWorld& of(Engine& engine);

    // In units per second squared: each body feels it in its own units.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    void fixedStep(Engine& engine) override;
    // The solver's world as it stands, to look at (a benchmark copies its bodies).
    const b2World& solver() const { return world_; }

  private:
    friend class Collider2D;
    friend class RigidBody2D;

    void attach(Collider2D& collider);
    void detach(Collider2D& collider);
    void attach(RigidBody2D& rigid);
    void detach(RigidBody2D& rigid);
    void refresh(RigidBody2D& rigid);

    PhysicsBody& bodyOf(SceneObject& object);
    void releaseIfUnused(PhysicsBody& body);
    // Ends the contacts of colliders leaving the world and tells those who stay;
    // nothing of a scene that is being unloaded hears about it.
    void endContacts(const std::vector<Collider2D*>& colliders, const Scene* unloading);
    static const Scene* unloadingSceneOf(const Component& leaving);
    void dispatch(const std::vector<ContactEvent>& events, ContactDispatcher::Audience audience);

    SpaceContactFilter filter_;
    b2World world_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_; // in the order they came, so steps repeat exactly
    std::unordered_map<const SceneObject*, PhysicsBody*> bodyByObject_;
    ContactTracker tracker_;
    ContactDispatcher dispatcher_{tracker_};
    // Events waiting while a handler runs: contacts it ends are told right after its own event.
    std::deque<std::pair<ContactEvent, ContactDispatcher::Audience>> pending_;
    bool dispatching_ = false;
    std::uint64_t nextSerial_ = 1;
};

} // namespace perico
