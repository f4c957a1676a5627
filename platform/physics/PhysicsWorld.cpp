/*
 * Runs the solver once per fixed step and keeps one body for each object that has colliders or a
 * rigid body, made on the first attach and dropped by the detach that leaves it unused. Contact
 * events come from two sides: the touches compared after a step, and colliders that leave or stop
 * being simulated between steps. Both go through one queue, which hands handlers one event at a
 * time.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/physics/TouchFinder.h"
#include "platform/services/Clock.h"

#include <iterator>
#include <stdexcept>

namespace perico {

namespace {

bool withinDestroyed(const SceneObject& object) {
    for (const SceneObject* current = &object; current; current = current->parent())
        if (current->isDestroyPending()) return true;
    return false;
}

} // namespace

PhysicsWorld::PhysicsWorld() : world_({0, -9.81f}) {
    // The solver keeps just a pointer to the filter, so filter_ is declared before world_ and
    // outlives it.
    world_.SetContactFilter(&filter_);
    // A sleeping body would miss a static trigger moved onto it by code.
    world_.SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (PhysicsWorld* world = engine.system<PhysicsWorld>()) return *world;
    throw std::logic_error("the engine has no PhysicsWorld (engine.addSystem<PhysicsWorld>())");
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 gravity = world_.GetGravity();
    return {gravity.x, gravity.y};
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    world_.SetGravity({gravity.x, gravity.y});
}

void PhysicsWorld::fixedStep(Engine&) {
    for (const auto& body : bodies_)
        body->beforeStep();
    world_.Step(static_cast<float>(Clock::fixedStep), velocityIterations, positionIterations);
    for (const auto& body : bodies_)
        body->afterStep();
    // Handlers run here, after both loops: one that attaches or detaches can change bodies_, which
    // would break a loop still under way.
    dispatch(tracker_.update(TouchFinder::find(world_, bodies_)), {});
}

void PhysicsWorld::dispatch(const std::vector<ContactEvent>& events, ContactDispatcher::Audience audience) {
    // New events go to the front in their own order. With B and C waiting while A's handler runs,
    // ending X and Y makes the queue X, Y, B, C.
    auto at = pending_.begin();
    for (const ContactEvent& event : events)
        at = std::next(pending_.insert(at, {event, audience}));
    // A call from inside a handler stops here; the outer call's loop delivers what it queued.
    if (dispatching_) return;
    dispatching_ = true;
    while (!pending_.empty()) {
        auto [event, hearing] = std::move(pending_.front());
        pending_.pop_front();
        dispatcher_.deliver(event, hearing);
    }
    dispatching_ = false;
}

PhysicsBody& PhysicsWorld::bodyOf(SceneObject& object) {
    auto found = bodyByObject_.find(&object);
    if (found != bodyByObject_.end()) return *found->second;
    // Held by pointer, so a body keeps its address when the vector grows; the map relies on that.
    PhysicsBody& body = *bodies_.emplace_back(std::make_unique<PhysicsBody>(world_, object));
    bodyByObject_.emplace(&object, &body);
    return body;
}

void PhysicsWorld::releaseIfUnused(PhysicsBody& body) {
    if (!body.unused()) return;
    // The map entry goes first: its key is read from the body, which the next line destroys.
    bodyByObject_.erase(&body.object());
    std::erase_if(bodies_, [&](const auto& owned) { return owned.get() == &body; });
}

void PhysicsWorld::attach(Collider2D& collider) {
    collider.serial_ = nextSerial_++;
    bodyOf(collider.sceneObject()).attach(collider);
}

void PhysicsWorld::detach(Collider2D& collider) {
    PhysicsBody& body = *bodyByObject_.at(&collider.sceneObject());
    body.detach(collider);
    releaseIfUnused(body);
    endContacts({&collider}, unloadingSceneOf(collider));
}

void PhysicsWorld::attach(RigidBody2D& rigid) {
    bodyOf(rigid.sceneObject()).attach(rigid);
}

void PhysicsWorld::detach(RigidBody2D& rigid) {
    PhysicsBody& body = *bodyByObject_.at(&rigid.sceneObject());
    body.detachRigidBody();
    // Copied, because the release below may destroy the body that owns the list.
    std::vector<Collider2D*> held = body.simulated() ? std::vector<Collider2D*>{} : body.colliders();
    releaseIfUnused(body);
    endContacts(held, unloadingSceneOf(rigid));
}

void PhysicsWorld::refresh(RigidBody2D& rigid) {
    PhysicsBody& body = *bodyByObject_.at(&rigid.sceneObject());
    body.applySettings();
    if (!body.simulated()) endContacts(body.colliders(), nullptr);
}

const Scene* PhysicsWorld::unloadingSceneOf(const Component& leaving) {
    // Going while switched on and in a live object: its scene is being unloaded.
    const SceneObject& object = leaving.sceneObject();
    bool unloading = leaving.enabled() && object.activeInHierarchy() && !withinDestroyed(object);
    return unloading ? &object.scene() : nullptr;
}

void PhysicsWorld::endContacts(const std::vector<Collider2D*>& colliders, const Scene* unloading) {
    // Gathered in full before a handler runs: the list may be the body's own, which a handler can
    // change by detaching a collider.
    std::vector<ContactEvent> ended;
    for (Collider2D* collider : colliders) {
        std::vector<ContactEvent> events = tracker_.end(*collider);
        ended.insert(ended.end(), events.begin(), events.end());
    }
    if (ended.empty()) return;
    dispatch(ended, {unloading});
}

} // namespace perico
