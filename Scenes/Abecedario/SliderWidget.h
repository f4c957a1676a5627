#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Color.h"

namespace perico {
class Slider;
}

// A slider of the tracing scene: a rounded track, a fill in its colour and, for the
// ones a child moves, a round handle.
class SliderWidget {
  public:
    struct Look {
        perico::Color fill;
        perico::Color track;
        bool handle = true;
        perico::Color handleTint{1, 1, 1, 1};
    };

    static perico::Slider& build(perico::Scene& scene, perico::SceneObject& parent, const std::string& name,
                                 perico::Vec2 position, perico::Vec2 size, const Look& look);
};
