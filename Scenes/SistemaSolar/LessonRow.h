#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Vec2.h"

#include <string>

class Leccion;
class Planeta;

// One lesson as a row of the solar system's lists: its first syllable in a badge,
// its title, its planet and the bar of its total progress. A press opens the
// planet's lesson menu standing at this lesson.
class LessonRow {
  public:
    static constexpr perico::Vec2 size{440, 64};

    static perico::SceneObject& build(perico::Scene& scene, perico::SceneObject& parent,
                                      const std::string& name, perico::Vec2 position, const Planeta& planet,
                                      int step);
};
