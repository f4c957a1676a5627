#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Vec2.h"

#include <string>
#include <vector>

// The sun with small planets circling it on flattened ellipses, in the world
// behind the interface; each planet keeps to its orbit through the orbit
// behaviour, so that it stands still on a still background.
class SolarOrbits {
  public:
    // `pictures`: the planets' pictures, nearest the sun first; `scale` sizes the whole system.
    static perico::SceneObject& build(perico::Scene& scene, perico::SceneObject& parent, perico::Vec2 centre,
                                      float scale, const std::vector<std::string>& pictures);
};
