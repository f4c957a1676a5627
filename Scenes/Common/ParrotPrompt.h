#pragma once

#include "platform/core/Scene.h"

// Perico asks for a touch on his button when a stage waits for it and none comes;
// `pulses` is what pulses meanwhile (the bubble by his head).
class ParrotPrompt {
  public:
    static void add(perico::Scene& scene, perico::SceneObject& button, perico::SceneObject& pulses);
};
