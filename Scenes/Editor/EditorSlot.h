#pragma once

#include "platform/core/Scene.h"

#include <string>

namespace perico {
class Button;
class Image;
} // namespace perico
class RecPlayAudioButton;

// One slot of the editor: the item box (its colour and child text set by the
// editor), under it the record and the play button, and the slider they share.
class EditorSlot {
  public:
    struct Parts {
        perico::SceneObject& box;
        perico::Image& record;
        perico::Image& play;
        RecPlayAudioButton& recorder;
        RecPlayAudioButton& player;
    };

    // `index` names the objects ("ButtonGrabar (3)"); `folder` is the slot's list.
    static Parts build(perico::Scene& scene, perico::SceneObject& parent, int index, perico::Vec2 position,
                       float boxWidth, const std::string& folder);
};
