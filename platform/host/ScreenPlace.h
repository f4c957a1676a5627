#pragma once

#include "platform/math/Vec2.h"

#include <optional>

namespace perico {

class Engine;
class SceneObject;

// Where a finger touches an object: the centre of an interface object's rectangle,
// or where the camera shows a world object (screen pixels, y up). Empty for a world
// object when no camera shows the world.
std::optional<Vec2> screenPlaceOf(const Engine& engine, SceneObject& object);

} // namespace perico
