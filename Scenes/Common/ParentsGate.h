#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Vec2.h"

namespace perico {
class Button;
}

// The parents' button ("ButtonEditarLecciones"): usable from the start, but it
// opens the parents' area only when held for two seconds; a shorter press shows
// and says how. On the welcome screen and on the goodbye of the daily time.
class ParentsGate {
  public:
    static perico::Button& add(perico::Scene& scene, perico::SceneObject& canvas, perico::Vec2 position,
                               perico::SceneObject& parrot);
};
