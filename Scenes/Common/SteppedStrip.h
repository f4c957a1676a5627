#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Vec2.h"

#include <string>

class MoveNivelesLeccionesDelPlaneta;

// A menu strip that moves in whole steps, one entry a step, laid over the whole
// of its parent: a scroll view whose content holds the entries side by side, a
// horizontal scroll bar that shows while the strip is dragged, the step sound and
// the stepped mover. The entries sit in equal slots of the content, so that each
// step centres one of them, also after the mover widens the content on a short
// screen.
class SteppedStrip {
  public:
    // Interface units between two entries unless a menu asks for others: the mover's nominal step.
    static const float nominalSpacing;

    struct Parts {
        perico::SceneObject& view;
        perico::SceneObject& content;
        MoveNivelesLeccionesDelPlaneta& mover;
        int steps;
    };

    static Parts build(perico::Scene& scene, perico::SceneObject& parent, const std::string& name, int steps,
                       const std::string& storageKey, float spacing = nominalSpacing);

    // An object of `size` in the slot of `step`, `offset` from the slot's middle.
    static perico::SceneObject& slot(perico::Scene& scene, const Parts& strip, const std::string& name,
                                     int step, perico::Vec2 size, perico::Vec2 offset = {});
};
