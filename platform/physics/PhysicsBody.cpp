#include "platform/physics/PhysicsBody.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/RigidBody2D.h"

#include <numbers>

namespace perico {

namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

b2BodyType solverType(RigidBody2D::BodyType type) {
    switch (type) {
    case RigidBody2D::BodyType::Dynamic:
        return b2_dynamicBody;
    case RigidBody2D::BodyType::Kinematic:
        return b2_kinematicBody;
    case RigidBody2D::BodyType::Static:
        return b2_staticBody;
    }
    return b2_staticBody;
}

Vec2 worldPosition(const Transform& transform) {
    Affine2D world = transform.worldMatrix();
    return {world.tx, world.ty};
}

} // namespace

PhysicsBody::PhysicsBody(b2World& world, SceneObject& object)
    : world_(world), object_(&object), space_(PhysicsSpace::of(object)) {
    placedPosition_ = worldPosition(object.transform());
    placedRotation_ = object.transform().rotation();
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position = space_.pointToMeters(placedPosition_);
    definition.angle = placedRotation_ * radiansPerDegree;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world_.CreateBody(&definition);
    applySettings();
}

PhysicsBody::~PhysicsBody() {
    world_.DestroyBody(body_);
}

void PhysicsBody::attach(Collider2D& collider) {
    colliders_.push_back(&collider);
}

void PhysicsBody::detach(Collider2D& collider) {
    collider.dropShapes(*body_);
    std::erase(colliders_, &collider);
    applyMass();
}

void PhysicsBody::attach(RigidBody2D& rigid) {
    rigid_ = &rigid;
    rigid.body_ = this;
    applySettings();
    body_->SetLinearVelocity(space_.toMeters(rigid.velocity_));
    body_->SetAngularVelocity(rigid.angularVelocity_ * radiansPerDegree);
}

void PhysicsBody::detachRigidBody() {
    if (!rigid_) return;
    rigid_->velocity_ = rigid_->velocity();
    rigid_->angularVelocity_ = rigid_->angularVelocity();
    rigid_->body_ = nullptr;
    rigid_ = nullptr;
    applySettings();
}

void PhysicsBody::applySettings() {
    // A RigidBody2D that is switched off holds its object's colliders out of the world.
    bool enabled = rigid_ ? rigid_->simulated_ : object_->getComponent<RigidBody2D>() == nullptr;
    b2BodyType type = rigid_ ? solverType(rigid_->type_) : b2_staticBody;
    if (body_->GetType() != type) {
        body_->SetType(type);
        // The solver drops the body's contacts and would find them again only after
        // the next step, which would read as an exit and a new enter: have them found
        // at the start of the step instead.
        body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    }
    body_->SetFixedRotation(rigid_ && rigid_->freezeRotation_);
    // Gravity is given in units per second squared; under a canvas those are interface units.
    body_->SetGravityScale(rigid_ ? rigid_->gravityScale_ * space_.metersPerUnit() : 0);
    if (body_->IsEnabled() != enabled) body_->SetEnabled(enabled);
    applyMass();
}

void PhysicsBody::applyMass() {
    if (!rigid_ || body_->GetType() != b2_dynamicBody) return;
    // The shapes give the spread of the mass; the RigidBody2D gives the mass itself.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0) data.I *= rigid_->mass_ / data.mass;
    data.mass = rigid_->mass_;
    body_->SetMassData(&data);
}

void PhysicsBody::beforeStep() {
    // A RigidBody2D that was added switched off, or removed, changes what a follower is.
    if (!rigid_ && simulated() != (object_->getComponent<RigidBody2D>() == nullptr)) applySettings();
    const Transform& transform = object_->transform();
    PhysicsSpace space = PhysicsSpace::of(*object_);
    bool newSpace = space != space_;
    if (newSpace) enter(space);
    Vec2 position = worldPosition(transform);
    float rotation = transform.rotation();
    if (newSpace || position != placedPosition_ || rotation != placedRotation_) follow(position, rotation);
    updateShapes(transform.lossyScale() * space_.metersPerWorldLength());
    stepPosition_ = body_->GetPosition();
    stepAngle_ = body_->GetAngle();
}

// A rescaled canvas, or a move under another canvas or out into the world.
void PhysicsBody::enter(const PhysicsSpace& space) {
    bool otherCanvas = !space.sameSpaceAs(space_);
    space_ = space;
    applySettings();
    if (otherCanvas)
        for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->Refilter();
}

void PhysicsBody::follow(Vec2 position, float rotation) {
    body_->SetTransform(space_.pointToMeters(position), rotation * radiansPerDegree);
    placedPosition_ = position;
    placedRotation_ = rotation;
}

void PhysicsBody::updateShapes(Vec2 metersPerLocal) {
    bool changed = false;
    for (Collider2D* collider : colliders_)
        if (collider->needsShapes(metersPerLocal)) {
            collider->buildShapes(*body_, metersPerLocal);
            changed = true;
        }
    if (changed) applyMass();
}

void PhysicsBody::afterStep() {
    if (!body_->IsEnabled() || body_->GetType() == b2_staticBody) return;
    b2Vec2 position = body_->GetPosition();
    float angle = body_->GetAngle();
    if (position == stepPosition_ && angle == stepAngle_) return;
    Transform& transform = object_->transform();
    Vec2 world = space_.pointFromMeters(position);
    transform.setPosition({world.x, world.y, transform.position().z});
    if (angle != stepAngle_) transform.setRotation(angle / radiansPerDegree);
    placedPosition_ = worldPosition(transform);
    placedRotation_ = transform.rotation();
}

} // namespace perico
