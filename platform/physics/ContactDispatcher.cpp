/*
 * Turns one contact event into callbacks on the handlers of both objects. deliver drops events
 * that are no longer due or have lost a collider, then runs deliverTo once from each side. Each
 * run builds the contact as its side sees it and walks that collider's handler list, testing the
 * component and the audience before every call.
 */
#include "platform/physics/ContactDispatcher.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/ContactTracker.h"

#include <optional>

namespace perico {

namespace {

const char* phaseName(ContactKind kind, ContactPhase phase) {
    bool trigger = kind == ContactKind::Trigger;
    switch (phase) {
    case ContactPhase::Enter:
        return trigger ? "onTriggerEnter2D" : "onCollisionEnter2D";
    case ContactPhase::Stay:
        return trigger ? "onTriggerStay2D" : "onCollisionStay2D";
    case ContactPhase::Exit:
        return trigger ? "onTriggerExit2D" : "onCollisionExit2D";
    }
    // Reached only by a value outside the enum, since each listed phase returns above.
    return "onContact2D";
}

void callTrigger(ContactHandler& handler, ContactPhase phase, Collider2D& other) {
    switch (phase) {
    case ContactPhase::Enter:
        handler.onTriggerEnter2D(other);
        break;
    case ContactPhase::Stay:
        handler.onTriggerStay2D(other);
        break;
    case ContactPhase::Exit:
        handler.onTriggerExit2D(other);
        break;
    }
}

void callCollision(ContactHandler& handler, ContactPhase phase, const Collision2D& collision) {
    switch (phase) {
    case ContactPhase::Enter:
        handler.onCollisionEnter2D(collision);
        break;
    case ContactPhase::Stay:
        handler.onCollisionStay2D(collision);
        break;
    case ContactPhase::Exit:
        handler.onCollisionExit2D(collision);
        break;
    }
}

// The contact as `own` sees it: points where its transform would give them, the
// normal pushing it away from the other collider.
Collision2D collisionFor(Collider2D& own, Collider2D& other, bool ownIsFirst,
                         const ContactGeometry& geometry) {
    // Solver points are in metres: at 0.01 metres per world length, an x of 2 becomes 200.
    std::vector<Vec2> points;
    for (int i = 0; i < geometry.pointCount; ++i)
        points.push_back(Vec2{geometry.points[i].x, geometry.points[i].y} / geometry.metersPerWorldLength);
    Vec2 normal{geometry.normal.x, geometry.normal.y};
    // The stored normal runs from first to second, so only the first collider flips it: (1, 0)
    // reads as (-1, 0) there and stays (1, 0) for the second.
    return {own, other, std::move(points), ownIsFirst ? -normal : normal};
}

} // namespace

bool ContactDispatcher::Audience::hears(const SceneObject& object) const {
    if (&object.scene() == unloading) return false;
    // A pending destroy on a parent silences its children too, so the walk goes up to the root.
    for (const SceneObject* current = &object; current; current = current->parent())
        if (current->isDestroyPending()) return false;
    return true;
}

void ContactDispatcher::deliver(const ContactEvent& event, const Audience& audience) const {
    if (!due(event)) return;
    Collider2D* a = event.a.get();
    Collider2D* b = event.b.get();
    if (!a || !b) return;
    deliverTo(*a, *b, true, event, audience);
    deliverTo(*b, *a, false, event, audience);
}

bool ContactDispatcher::due(const ContactEvent& event) const {
    // An exit's pair has already ended, so asking the tracker whether it is current would drop it.
    return event.phase == ContactPhase::Exit || tracker_.isCurrent(event);
}

void ContactDispatcher::deliverTo(Collider2D& own, Collider2D& other, bool ownIsFirst,
                                  const ContactEvent& event, const Audience& audience) const {
    SceneObject& receiver = own.sceneObject();
    ContactHandlers::List handlers = own.contactHandlers();
    if (handlers->empty()) return;
    // Stays empty for a trigger contact, which is how the call below picks between the two kinds
    // of callback.
    std::optional<Collision2D> collision;
    if (event.kind == ContactKind::Collision)
        collision = collisionFor(own, other, ownIsFirst, event.geometry);
    const char* phase = phaseName(event.kind, event.phase);
    for (const ContactHandlers::Entry& entry : *handlers) {
        Component* component = entry.component.get();
        // Tested again for each entry, because an earlier handler may have destroyed or switched
        // off this component or its object.
        if (!component || !component->isActiveAndEnabled() || !audience.hears(receiver)) continue;
        component->engine().guarded(*component, phase, [&] {
            if (collision)
                callCollision(*entry.handler, event.phase, *collision);
            else
                callTrigger(*entry.handler, event.phase, other);
        });
    }
}

} // namespace perico
