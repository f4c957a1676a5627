/*
 * Builds the list of touching collider pairs after a step, sorted by key and with one entry per
 * pair. Pairs the solver reports come first, then those found by searching around each trigger on
 * a simulated static or kinematic body. Both sources order a pair by serial, so the same two
 * colliders give the same key whichever side was met first, and the final sort can drop repeats.
 */
#include "platform/physics/TouchFinder.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsBody.h"

#include <algorithm>

namespace perico {

namespace {

Collider2D& colliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// The touch with its colliders in serial order; a solver normal runs from A to B.
ContactTouch ordered(Collider2D& first, Collider2D& second, ContactKind kind, ContactGeometry geometry = {}) {
    // With serials 7 and 3 the key becomes {3, 7} and the colliders swap, so a normal of (0, 1)
    // must turn into (0, -1) to keep pointing from the first to the second.
    if (first.serial() < second.serial())
        return {{first.serial(), second.serial()}, &first, &second, kind, geometry};
    geometry.normal = -geometry.normal;
    return {{second.serial(), first.serial()}, &second, &first, kind, geometry};
}

ContactGeometry geometryOf(b2Contact& contact) {
    ContactGeometry geometry;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    geometry.pointCount = contact.GetManifold()->pointCount;
    for (int i = 0; i < geometry.pointCount; ++i)
        geometry.points[i] = manifold.points[i];
    geometry.normal = manifold.normal;
    // Either fixture's body would do, since the contact filter keeps different spaces from
    // colliding.
    geometry.metersPerWorldLength =
        PhysicsBody::of(*contact.GetFixtureA()->GetBody()).space().metersPerWorldLength();
    return geometry;
}

bool isNonDynamic(const b2Body& body) {
    return body.GetType() != b2_dynamicBody;
}

// The fixtures whose boxes meet a box.
class Candidates : public b2QueryCallback {
  public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // True tells the solver to go on with the query; false would end it at the first fixture.
        return true;
    }
    std::vector<b2Fixture*> found;
};

} // namespace

ContactTracker::Touches TouchFinder::find(b2World& world,
                                          const std::vector<std::unique_ptr<PhysicsBody>>& bodies) {
    ContactTracker::Touches touches;
    addSolverContacts(world, touches);
    // A disabled body has no boxes in the solver's broad phase, so asking for its fixtures' boxes
    // below would be invalid.
    for (const auto& body : bodies)
        if (body->simulated() && isNonDynamic(body->box())) addNonDynamicOverlaps(world, *body, touches);
    // Several shapes of one pair (an edge's segments) touch as one pair: the first one found speaks.
    std::stable_sort(touches.begin(), touches.end(),
                     [](const auto& x, const auto& y) { return x.key < y.key; });
    // Keys (2,5), (1,4), (2,5) sort to (1,4), (2,5), (2,5) and lose the last. The stable sort is
    // what makes the survivor the first one found.
    auto repeats = std::unique(touches.begin(), touches.end(),
                               [](const auto& x, const auto& y) { return x.key == y.key; });
    touches.erase(repeats, touches.end());
    return touches;
}

void TouchFinder::addSolverContacts(b2World& world, ContactTracker::Touches& touches) {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // The list also holds pairs whose boxes meet while their shapes do not.
        if (!contact->IsTouching()) continue;
        b2Fixture& fixtureA = *contact->GetFixtureA();
        b2Fixture& fixtureB = *contact->GetFixtureB();
        // One sensor is enough to make the pair a trigger. Sensor contacts have no manifold
        // points, so no geometry is read for them.
        bool trigger = fixtureA.IsSensor() || fixtureB.IsSensor();
        touches.push_back(trigger ? ordered(colliderOf(fixtureA), colliderOf(fixtureB), ContactKind::Trigger)
                                  : ordered(colliderOf(fixtureA), colliderOf(fixtureB),
                                            ContactKind::Collision, geometryOf(*contact)));
    }
}

void TouchFinder::addNonDynamicOverlaps(b2World& world, const PhysicsBody& body,
                                        ContactTracker::Touches& touches) {
    const b2Body& own = body.box();
    for (Collider2D* collider : body.colliders())
        for (b2Fixture* fixture : collider->fixtures()) {
            if (!fixture->IsSensor()) continue;
            Candidates candidates;
            world.QueryAABB(&candidates, fixture->GetAABB(0));
            for (b2Fixture* candidate : candidates.found) {
                b2Body& other = *candidate->GetBody();
                // Fixtures of the same body are not a touch, and pairs with a dynamic body already
                // came from the solver.
                if (&other == &own || !isNonDynamic(other)) continue;
                Collider2D& otherCollider = colliderOf(*candidate);
                // Two triggers are tested from the one that came on first.
                if (candidate->IsSensor() && otherCollider.serial() < collider->serial()) continue;
                // A box query does not go through the contact filter, so the spaces are compared
                // by hand.
                if (!PhysicsBody::of(other).space().sameSpaceAs(body.space())) continue;
                // The query works on enlarged boxes, so a candidate may still be clear of the
                // trigger; this tests the real shapes.
                if (b2TestOverlap(fixture->GetShape(), 0, candidate->GetShape(), 0, own.GetTransform(),
                                  other.GetTransform()))
                    touches.push_back(ordered(*collider, otherCollider, ContactKind::Trigger));
            }
        }
}

} // namespace perico
