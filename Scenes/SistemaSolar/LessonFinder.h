#pragma once

#include "platform/core/Scene.h"

class BibliotecaDeContenido;

// The lesson finder of the solar system: a round button at the top right that
// shows and hides a panel with a scrolling list of every lesson of the course,
// each of which opens its planet's menu at that lesson, and beside the list a
// badge with the initial letter of the entry passing its middle.
class LessonFinder {
  public:
    static void build(perico::Scene& scene, perico::SceneObject& mainCanvas,
                      const BibliotecaDeContenido& course);
};
