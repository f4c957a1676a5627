#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Vec2.h"

class Leccion;

// The floating syllables of a lesson entry: the lesson's five syllables as
// coloured balls under 2D physics, held in their field by four walls, that drift
// as the device is tilted while their lesson is the one in the middle of the
// menu; and the circle in the field's middle that says the name of each ball
// that floats into it and then pushes it out again.
class FloatingSyllables {
  public:
    // Light enough that a tilt moves a ball visibly within a second.
    static constexpr float ballMass = 0.001f;

    // `place` is the lesson's 1-based place in its menu; the field is `size`
    // units with its centre at `centre` in `entry`.
    static void build(perico::Scene& scene, perico::SceneObject& entry, const Leccion& lesson, int place,
                      perico::Vec2 centre, perico::Vec2 size);
};
