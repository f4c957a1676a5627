#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Rect.h"

// Faint stars of a few sizes scattered evenly over part of the world, behind the
// interface; the same sky every time.
class StarField {
  public:
    static void build(perico::Scene& scene, perico::SceneObject& parent, perico::Rect area, int count);
};
