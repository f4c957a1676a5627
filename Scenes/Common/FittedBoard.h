#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Rect.h"

#include <string>

// Boards and cards laid out for a 16:9 screen that shrink, whole, on a shorter one
// until they fit with a finger's margin to spare (perico::FitToParent), and are left
// as built where they already fit. Behaviours keep working in their units.
class FittedBoard {
  public:
    static constexpr float margin = 12;

    // A layer over the whole screen whose parts fit together: `content` in units from
    // the screen's centre. Layers built with the same box stay one over the other.
    static perico::SceneObject& layer(perico::Scene& scene, perico::SceneObject& parent,
                                      const std::string& name, perico::Rect content,
                                      float topMargin = margin);
    // The card itself, whole in its parent (nothing else may scale it), keeping `top`
    // and `bottom` units from its parent's edges: the room of a title or a hint.
    static void card(perico::SceneObject& card, float top = margin, float bottom = margin);
    // Lets a fitted card or layer grow on a taller interface (a 4:3 screen shows 960
    // units where the layouts were made for 720), so that what it holds keeps its
    // size on the screen: the band of an upright phone then gives fingers and eyes
    // what a landscape screen does.
    static void growsWhenTaller(perico::SceneObject& fitted);
};
