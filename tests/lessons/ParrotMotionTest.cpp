/*
 * Raises one animation flag at a time on a newly built parrot and follows the part that the flag
 * should move. A table gives the flag, the path of the part and the function that measures how far
 * the part is from rest. The test takes each row through its own engine and checks the movement
 * both ways.
 */
#include "Scenes/Common/PericoFigure.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/RectTransform.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace perico;
using namespace perico::test;

namespace {

constexpr float height = 360; // the lesson scenes' parrot

// How far one part of the parrot is from where it rests, in interface units or degrees.
struct Motion {
    const char* flag;
    const char* part;
    std::function<float(SceneObject& part, Vec2 restPosition)> away;
    float atLeast; // seen across a room: a tenth of the beak, a clear tilt, a clear shake
};

// Signed, unlike the other two: a beak that rises gives a negative distance and cannot reach the
// threshold.
float drop(SceneObject& part, Vec2 rest) {
    return rest.y - part.rect().anchoredPosition().y;
}
float tilt(SceneObject& part, Vec2) {
    return std::abs(part.transform().localRotation());
}
float sideways(SceneObject& part, Vec2 rest) {
    return std::abs(part.rect().anchoredPosition().x - rest.x);
}

// With a height of 360 the beak must drop 10.8 units and the shake reach 7.2 units; the tilt is in
// degrees.
const Motion motions[] = {
    {"AnimSpeak", "Cabeza/PicoAbajo", drop, 0.03f * height},
    {"AnimSi", "Cabeza", tilt, 8},
    {"AnimNo", "Cabeza", sideways, 0.02f * height},
};

} // namespace

TEST(ParrotMotion, EachFlagMovesItsPartVisiblyAndTheParrotComesBackToRest) {
    for (const Motion& m : motions) {
        SCOPED_TRACE(m.flag);
        TestEngine test;
        Ref<SceneObject> figure;
        test.start("Perico", [&](Scene& scene) {
            figure = PericoFigure::build(scene, makeCanvas(scene), "Perico", {0, 0}, height);
        });
        SceneObject& part = *figure->find(m.part);
        // Read before the flag goes up, or the distances would be taken from a pose already in
        // motion.
        const Vec2 rest = part.rect().anchoredPosition();
        AnimationController& controller = PericoFigure::controller(*figure);

        controller.setBool(m.flag, true);
        float furthest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            test.frames(1);
            furthest = std::max(furthest, m.away(part, rest));
        }
        EXPECT_GE(furthest, m.atLeast);

        controller.setBool(m.flag, false);
        test.seconds(0.5);
        EXPECT_NEAR(m.away(part, rest), 0, 0.01f);
    }
}
