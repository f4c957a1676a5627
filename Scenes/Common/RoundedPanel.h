#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

#include <string>

// An opaque card with round corners of one radius whatever its size (a stretched
// picture would stretch its corners too): two crossing bands and a disc in each
// corner, none of which takes touches.
class RoundedPanel {
  public:
    static perico::SceneObject& build(perico::Scene& scene, perico::SceneObject& parent,
                                      const std::string& name, perico::Vec2 position, perico::Vec2 size,
                                      float radius, perico::Color color);
    // Lays the card's parts into an object that is already placed.
    static void fill(perico::Scene& scene, perico::SceneObject& object, float radius, perico::Color color);
};
