#pragma once

#include "platform/core/Scene.h"

#include <vector>

class DragAndDropSilabas;
class Leccion;

// The drag stage of the Order test: ten slots in a ring around the spot where the
// cards come up, one at a time. From the middle every slot is reached on a straight
// path that crosses no other slot, so only a wrong aim counts a mistake.
class OrderDragStage {
  public:
    // Builds the slots and the cards under `group`; gives the cards in the order they come up.
    static std::vector<DragAndDropSilabas*> build(perico::Scene& scene, perico::SceneObject& group,
                                                  const Leccion& lesson);

    // The ring: slot `index` of ten, clockwise from the upper left.
    static perico::Vec2 slotPosition(std::size_t index);
};
