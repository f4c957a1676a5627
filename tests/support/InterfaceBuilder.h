#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

#include <string>

namespace perico {
class Image;
}

namespace perico::test {

// Small helpers to lay out interface objects in tests.
SceneObject& makeCanvas(Scene& scene, Vec2 reference = {1280, 720}, float match = 0);
// An image of `size` interface units centred at `position` (relative to the parent's centre).
Image& makeImage(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                 Color color = Color::white());

} // namespace perico::test
