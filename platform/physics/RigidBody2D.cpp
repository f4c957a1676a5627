/*
 * Keeps a body's settings and passes changes on to the solver. Each setting's setter stores its
 * value and calls settingsChanged, which refreshes the body through the world, or does nothing
 * while world_ is null. Velocities go both ways: without a body they are read from the fields
 * here, with one they are read from the solver and written to both.
 */
#include "platform/physics/RigidBody2D.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <numbers>
#include <stdexcept>

namespace perico {

namespace {
constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;
}

// The velocities come through the getters, so a copy of a moving body gets its present speed, not
// the one last set. world_ and body_ are not copied and start null.
RigidBody2D::RigidBody2D(const RigidBody2D& other)
    : Component(other), type_(other.type_), simulated_(other.simulated_), gravityScale_(other.gravityScale_),
      freezeRotation_(other.freezeRotation_), mass_(other.mass_), velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

void RigidBody2D::setBodyType(BodyType type) {
    type_ = type;
    settingsChanged();
}

void RigidBody2D::setSimulated(bool simulated) {
    simulated_ = simulated;
    settingsChanged();
}

void RigidBody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    settingsChanged();
}

void RigidBody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    settingsChanged();
}

void RigidBody2D::setMass(float mass) {
    // Written this way round so that NaN is refused too; mass <= 0 would let it pass.
    if (!(mass > 0)) throw std::invalid_argument("a body's mass must be above 0");
    mass_ = mass;
    settingsChanged();
}

Vec2 RigidBody2D::velocity() const {
    if (!body_) return velocity_;
    return body_->space().fromMeters(body_->box().GetLinearVelocity());
}

void RigidBody2D::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->box().SetLinearVelocity(body_->space().toMeters(velocity));
}

float RigidBody2D::angularVelocity() const {
    if (!body_) return angularVelocity_;
    // The solver works in radians: pi per second comes out as 180.
    return body_->box().GetAngularVelocity() / radiansPerDegree;
}

void RigidBody2D::setAngularVelocity(float degreesPerSecond) {
    // The solver would still turn a body with frozen rotation by a velocity set by hand.
    if (freezeRotation_) degreesPerSecond = 0;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->box().SetAngularVelocity(degreesPerSecond * radiansPerDegree);
}

void RigidBody2D::addForce(Vec2 force) {
    // Without a dynamic body the force is dropped, not kept for later. The true wakes the body.
    if (body_ && body_->box().GetType() == b2_dynamicBody)
        body_->box().ApplyForceToCenter(body_->space().toMeters(force), true);
}

void RigidBody2D::addImpulse(Vec2 impulse) {
    if (body_ && body_->box().GetType() == b2_dynamicBody)
        body_->box().ApplyLinearImpulseToCenter(body_->space().toMeters(impulse), true);
}

void RigidBody2D::onEnable() {
    world_ = &PhysicsWorld::of(engine());
    world_->attach(*this);
}

void RigidBody2D::onDisable() {
    if (!world_) return;
    PhysicsWorld* world = world_;
    // Cleared before the detach, which can run contact handlers: a setter called from one then
    // finds no world and does not refresh a body that may be gone.
    world_ = nullptr;
    world->detach(*this);
}

void RigidBody2D::settingsChanged() {
    if (world_) world_->refresh(*this);
}

} // namespace perico
