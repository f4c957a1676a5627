#pragma once

#include "platform/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace perico {

class PhysicsBody;

// Every pair of colliders that touches after a step, once. The solver's contacts
// give the pairs with a dynamic body in them; the solver never pairs two
// non-dynamic bodies, so a dragged, kinematic or scrolled trigger over a static
// one is found here by testing the shapes themselves.
class TouchFinder {
  public:
    static ContactTracker::Touches find(b2World& world,
                                        const std::vector<std::unique_ptr<PhysicsBody>>& bodies);

  private:
    static void addSolverContacts(b2World& world, ContactTracker::Touches& touches);
    static void addNonDynamicOverlaps(b2World& world, const PhysicsBody& body,
                                      ContactTracker::Touches& touches);
};

} // namespace perico
