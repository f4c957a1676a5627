#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vec2.h"

namespace perico {

class PhysicsBody;
class PhysicsWorld;

// Puts its object under the physics world. A dynamic body falls and is pushed
// and moves its object; a kinematic one moves by its velocity only; a static one
// stays where its object is. Any of them also follows its object when code (a
// drag, a scrolling parent) moves it. Velocities, forces and impulses are in the
// object's own units: world units, or interface units under a screen canvas;
// angular velocity in degrees per second. Switched off, or not simulated, the
// body and the colliders of its object take no part and their contacts end.
class RigidBody2D : public Component {
  public:
    enum class BodyType { Dynamic, Kinematic, Static };

    RigidBody2D() = default;
    // A copy has the settings and velocity; its body is made when it comes on.
    RigidBody2D(const RigidBody2D& other);

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    // The body's mass, whatever its size (1 unless set).
    float mass() const { return mass_; }
    void setMass(float mass);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // A force for the next step, and an impulse that changes the velocity at once
    // by impulse / mass. Only a dynamic body feels them.
    void addForce(Vec2 force);
    void addImpulse(Vec2 impulse);

    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsBody;

    void settingsChanged();

    BodyType type_ = BodyType::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    float mass_ = 1;
    // Kept while there is no body, and handed to it when it is made.
    Vec2 velocity_{};
    float angularVelocity_ = 0;

    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
};

} // namespace perico
