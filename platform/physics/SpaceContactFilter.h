#pragma once

#include <box2d/box2d.h>

namespace perico {

// Keeps apart bodies of different spaces: a card on a screen canvas and a world
// object share the solver, and their metres must never meet.
class SpaceContactFilter : public b2ContactFilter {
  public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
};

} // namespace perico
