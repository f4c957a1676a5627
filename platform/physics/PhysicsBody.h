#pragma once

#include "platform/math/Vec2.h"
#include "platform/physics/PhysicsSpace.h"

#include <box2d/box2d.h>

#include <vector>

namespace perico {

class Collider2D;
class RigidBody2D;
class SceneObject;

// The solver's body for one object: governed by the object's RigidBody2D, or,
// without one, a static body that follows the object. It carries the shapes of
// the object's colliders. Before a step it takes the object's pose wherever code
// put it and remakes shapes whose world scale changed; after the step it moves
// the object to where the solver moved the body.
class PhysicsBody {
  public:
    PhysicsBody(b2World& world, SceneObject& object);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    static PhysicsBody& of(b2Body& body) {
        return *reinterpret_cast<PhysicsBody*>(body.GetUserData().pointer);
    }

    SceneObject& object() const { return *object_; }
    b2Body& box() const { return *body_; }
    const PhysicsSpace& space() const { return space_; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    bool simulated() const { return body_->IsEnabled(); }
    bool unused() const { return !rigid_ && colliders_.empty(); }

    void attach(Collider2D& collider);
    void detach(Collider2D& collider);
    void attach(RigidBody2D& rigid);
    void detachRigidBody();

    // Type, gravity, rotation, mass and on/off, from the RigidBody2D or as a follower.
    void applySettings();
    void beforeStep();
    void afterStep();

  private:
    void enter(const PhysicsSpace& space);
    void follow(Vec2 position, float rotation);
    void updateShapes(Vec2 metersPerLocal);
    void applyMass();

    b2World& world_;
    SceneObject* object_;
    b2Body* body_ = nullptr;
    PhysicsSpace space_;
    RigidBody2D* rigid_ = nullptr;
    std::vector<Collider2D*> colliders_;
    // The object's pose when the body last took it or moved it: anything else is a move by code.
    Vec2 placedPosition_{};
    float placedRotation_ = 0;
    // The body's pose going into the step, to see whether the solver moved it.
    b2Vec2 stepPosition_{0, 0};
    float stepAngle_ = 0;
};

} // namespace perico
