#pragma once

#include "platform/math/Vec2.h"

#include <box2d/box2d.h>

namespace perico {

class SceneObject;

// The units in which an object's physics is given, and their metres. A world
// object measures everything in world units, one to the metre. An object under a
// screen canvas has world positions in screen pixels and speeds, forces and sizes
// in interface units; a hundred interface units make a metre, so cards, walls and
// swipes land in the range the solver handles well whatever the screen.
class PhysicsSpace {
  public:
    static constexpr float interfaceUnitsPerMeter = 100;

    static PhysicsSpace of(const SceneObject& object);

    // Objects of one canvas, or both of the world, can touch.
    bool sameSpaceAs(const PhysicsSpace& other) const { return canvas_ == other.canvas_; }
    bool operator==(const PhysicsSpace& other) const = default;

    // Metres per length of the transform's world space (a pixel under a canvas).
    float metersPerWorldLength() const { return metersPerWorldLength_; }
    // Metres per own unit (an interface unit under a canvas).
    float metersPerUnit() const { return metersPerUnit_; }

    // World positions, as the transform gives them.
    b2Vec2 pointToMeters(Vec2 world) const {
        return {world.x * metersPerWorldLength_, world.y * metersPerWorldLength_};
    }
    Vec2 pointFromMeters(b2Vec2 meters) const {
        return {meters.x / metersPerWorldLength_, meters.y / metersPerWorldLength_};
    }
    // Velocities, forces, impulses and accelerations, in own units.
    b2Vec2 toMeters(Vec2 own) const { return {own.x * metersPerUnit_, own.y * metersPerUnit_}; }
    Vec2 fromMeters(b2Vec2 meters) const { return {meters.x / metersPerUnit_, meters.y / metersPerUnit_}; }

  private:
    const SceneObject* canvas_ = nullptr; // the root canvas, or null for the world
    float metersPerUnit_ = 1;
    float metersPerWorldLength_ = 1;
};

} // namespace perico
