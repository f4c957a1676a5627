#pragma once

#include "platform/core/Scene.h"

#include <string>

class Leccion;

// The finish screen of one test: stars pop in, the coins earned are shown, the
// parrot nods, and a button goes back to the lesson menu. It starts inactive: its
// ControlDeAprendizaje stores the result when the test shows it.
class FinishScreen {
  public:
    enum class Test { Listen, Order, Write };

    static perico::SceneObject& build(perico::Scene& scene, perico::SceneObject& parent, Test test,
                                      const Leccion& lesson, const std::string& lessonMenu);
};
