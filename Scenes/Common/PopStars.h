#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Vec2.h"

// The three stars of a finish card: one after another each jumps out a little too
// big and settles, when the card is shown.
class PopStars {
  public:
    static constexpr int count = 3;

    // "Estrellas" with "Estrella (0)" to "Estrella (2)", centred at `position` of `card`.
    static perico::SceneObject& build(perico::Scene& scene, perico::SceneObject& card, perico::Vec2 position);
};
