#pragma once

namespace perico {

class Collider2D;
class Collision2D;

// What a behaviour implements to hear about contacts of the colliders on its
// object. Each call comes after a physics step (an exit also comes at once when a
// collider or its object is switched off), and only while the behaviour is on.
// A trigger contact is one in which either collider is a trigger.
class ContactHandler {
  public:
    virtual ~ContactHandler() = default;

    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}
};

} // namespace perico
