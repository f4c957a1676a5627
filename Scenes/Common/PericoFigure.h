#pragma once

#include "platform/core/Scene.h"

namespace perico {
class AnimationController;
}

// The parrot on screen: body, wings, tail and head drawn from the parts of
// Assets/art/perico, with an animation controller whose flags make it talk
// ("AnimSpeak"), nod ("AnimSi") and shake its head ("AnimNo"); without a flag it
// breathes and blinks its wings.
class PericoFigure {
  public:
    // A parrot `height` units tall with its centre at `position` under `parent`.
    static perico::SceneObject& build(perico::Scene& scene, perico::SceneObject& parent,
                                      const std::string& name, perico::Vec2 position, float height);

    static perico::AnimationController& controller(perico::SceneObject& figure);
};
