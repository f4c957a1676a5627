/*
 * Checks whether the interface reports a pointer over a widget that takes touches, both for any
 * pointer at all and for pointer 0, the mouse. One list of steps feeds moves, presses and lifts to
 * a single UiSystem, runs a frame after each and asks both questions. The steps share that
 * system's state, so their order matters.
 */
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

// The drawing board asks this each frame, so it must hold for the frame the finger
// goes down and stop once it lifts.
TEST(PointerOverWidget, HoldsWhileAPointerIsOverAWidgetThatTakesTouches) {
    test::TestEngine test;
    UiSystem& ui = *test.engine().system<UiSystem>();
    test.start("A", [&](Scene& scene) {
        SceneObject& canvas = test::makeCanvas(scene);
        test::makeImage(scene, canvas, "Button", {-300, 0}, {200, 200});
        test::makeImage(scene, canvas, "Label", {300, 0}, {200, 200}).setRaycastTarget(false);
    });
    const Vec2 button{340, 360}, label{940, 360}, blank{640, 650};
    struct Step {
        const char* what;
        enum { Move, Down, Up } kind;
        int id;
        Vec2 at;
        bool overAny, overMouse;
    };
    // The mouse is left on the label before the fingers come, so the true answer for finger 7 is
    // due to that finger alone, and nothing else holds it up after the lift.
    const Step steps[] = {
        {"nothing yet", Step::Move, 0, blank, false, false},
        {"mouse over the button", Step::Move, 0, button, true, true},
        {"mouse over a label that takes no touches", Step::Move, 0, label, false, false},
        {"finger down on the button", Step::Down, 7, button, true, false},
        {"finger lifted", Step::Up, 7, button, false, false},
        {"finger down on blank", Step::Down, 8, blank, false, false},
    };
    for (const Step& step : steps) {
        if (step.kind == Step::Move) ui.pointerMove(step.id, step.at);
        if (step.kind == Step::Down) ui.pointerDown(step.id, step.at);
        if (step.kind == Step::Up) ui.pointerUp(step.id, step.at);
        test.frames(1);
        EXPECT_EQ(ui.isPointerOverWidget(), step.overAny) << step.what;
        EXPECT_EQ(ui.isPointerOverWidget(0), step.overMouse) << step.what;
    }
}
