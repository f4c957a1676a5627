#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vec2.h"
#include "platform/physics/ContactHandlers.h"

#include <cstdint>
#include <functional>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace perico {

class PhysicsBody;
class PhysicsWorld;
class RigidBody2D;

// A physics shape on an object: solid, or a trigger that only reports what
// touches it. Sizes and the offset are in the object's local units and follow the
// object's world scale. The shape moves with the RigidBody2D of its object, or,
// without one, with a static body that follows the object's transform. Switching
// it off ends its contacts at once.
class Collider2D : public Component {
  public:
    Collider2D() = default;
    // A copy has the settings, not the shapes: they are made when it comes on.
    Collider2D(const Collider2D& other);

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The RigidBody2D on this collider's object, if there is one.
    RigidBody2D* attachedRigidBody() const;

    // For the physics world: the order in which colliders came on, the shapes in the
    // solver, and the behaviours of the object that hear its contacts.
    std::uint64_t serial() const { return serial_; }
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    ContactHandlers::List contactHandlers() { return handlers_.of(sceneObject()); }

    void onEnable() override;
    void onDisable() override;

  protected:
    // Shapes smaller than this (in metres) are left out: a card scaled to nothing touches nothing.
    static constexpr float smallestExtent = 0.001f;

    // Hands each shape, in the body's frame and in metres, to `add`. `metersPerLocal`
    // is the length of the object's local x and y units, in metres.
    virtual void makeShapes(Vec2 metersPerLocal, const std::function<void(const b2Shape&)>& add) const = 0;
    // The shape changed: it is made again before the next step.
    void shapeChanged() { outdated_ = true; }

  private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    bool needsShapes(Vec2 metersPerLocal) const;
    void buildShapes(b2Body& body, Vec2 metersPerLocal);
    void dropShapes(b2Body& body);

    bool trigger_ = false;
    Vec2 offset_{};
    float friction_ = 0.4f;
    float bounciness_ = 0;

    PhysicsWorld* world_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    Vec2 builtScale_{};
    bool outdated_ = true;
    std::uint64_t serial_ = 0;
    ContactHandlers handlers_;
};

} // namespace perico
