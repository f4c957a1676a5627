/*
 * Keeps a collider's settings and turns them into solver fixtures. The setters only store a value
 * and mark the shapes outdated; the physics body later asks needsShapes and calls buildShapes,
 * which replaces the old fixtures with what the subclass's makeShapes hands over.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace perico {

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), trigger_(other.trigger_), offset_(other.offset_), friction_(other.friction_),
      bounciness_(other.bounciness_) {}

void Collider2D::setTrigger(bool trigger) {
    trigger_ = trigger;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider2D::setFriction(float friction) {
    friction_ = friction;
    shapeChanged();
}

void Collider2D::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    shapeChanged();
}

RigidBody2D* Collider2D::attachedRigidBody() const {
    return sceneObject().getComponent<RigidBody2D>();
}

void Collider2D::onEnable() {
    world_ = &PhysicsWorld::of(engine());
    world_->attach(*this);
}

void Collider2D::onDisable() {
    if (!world_) return;
    PhysicsWorld* world = world_;
    // Cleared before the call, so a repeated onDisable stops at the check above instead of
    // detaching twice.
    world_ = nullptr;
    world->detach(*this);
}

bool Collider2D::needsShapes(Vec2 metersPerLocal) const {
    auto differs = [](float a, float b) {
        // The tolerance is relative: at a scale of 100, a change of 0.00005 is ignored and one of
        // 0.001 rebuilds.
        return std::abs(a - b) > 1e-6f * std::max(std::abs(a), std::abs(b));
    };
    return outdated_ || differs(metersPerLocal.x, builtScale_.x) || differs(metersPerLocal.y, builtScale_.y);
}

void Collider2D::buildShapes(b2Body& body, Vec2 metersPerLocal) {
    dropShapes(body);
    b2FixtureDef definition;
    definition.density = 1;
    definition.friction = friction_;
    definition.restitution = bounciness_;
    definition.isSensor = trigger_;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    makeShapes(metersPerLocal, [&](const b2Shape& shape) {
        // CreateFixture clones the shape, so makeShapes may pass a local one.
        definition.shape = &shape;
        fixtures_.push_back(body.CreateFixture(&definition));
    });
    builtScale_ = metersPerLocal;
    outdated_ = false;
}

void Collider2D::dropShapes(b2Body& body) {
    for (b2Fixture* fixture : fixtures_)
        body.DestroyFixture(fixture);
    fixtures_.clear();
    // Dropped shapes count as outdated, so the next needsShapes asks for them again whatever the
    // scale.
    outdated_ = true;
}

} // namespace perico
