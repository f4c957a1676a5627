#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// Lays the invisible checkpoints of a traceable letter: one copy of the template
// on every point of the letter's open lines, named apart by their number, as
// children of the letter. Done once, when the letter is first shown.
class PointsCheckGenerator : public perico::Behaviour {
  public:
    perico::Ref<perico::SceneObject> checkPointTemplate;
    int pointsCount = 0;

    void start() override;
};
