#pragma once

#include "platform/core/Scene.h"

// The countdown before a game starts: a big sun in the middle of the screen whose
// child text shows the count (the game writes it).
class Countdown {
  public:
    static perico::SceneObject& build(perico::Scene& scene, perico::SceneObject& canvas,
                                      const std::string& name = "PantallaContadorRegresivo");
};
