#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

#include <string>

// A progress bar of the course's menus: an icon that says what it counts, a
// track, and over it the fill whose amount and colour the progress behaviour sets.
class ProgressBar {
  public:
    struct Look {
        std::string icon;   // a picture of Assets/art, or none
        perico::Color fill; // kept in planet mode; lesson mode colours it by the percentage
        perico::Color track;
    };

    struct Parts {
        perico::SceneObject& bar;
        perico::SceneObject& fill; // the indicator, empty to begin with
    };

    static Parts build(perico::Scene& scene, perico::SceneObject& parent, const std::string& name,
                       perico::Vec2 position, perico::Vec2 size, const Look& look);
};
