#pragma once

#include "platform/core/Scene.h"

#include <string>

namespace perico {
class Text;
}

// The running score at the top of a game: a pill with a star and the points.
class ScoreBadge {
  public:
    static perico::Text& build(perico::Scene& scene, perico::SceneObject& canvas,
                               const std::string& name = "MarcadorPuntos",
                               const std::string& icon = "premios/estrella.svg");
};
