/*
 * Compares the spaces of the two bodies first, then leaves the decision to Box2D's own category,
 * mask and group rules.
 */
#include "platform/physics/SpaceContactFilter.h"

#include "platform/physics/PhysicsBody.h"

namespace perico {

bool SpaceContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const PhysicsSpace& a = PhysicsBody::of(*fixtureA->GetBody()).space();
    const PhysicsSpace& b = PhysicsBody::of(*fixtureB->GetBody()).space();
    return a.sameSpaceAs(b) && b2ContactFilter::ShouldCollide(fixtureA, fixtureB);
}

} // namespace perico
