/*
 * Checks how a slider turns set values and finger positions into a value, and how it shows that
 * value through its fill and handle. Each test builds a SliderBoard, changes the slider by code or
 * with a PointerDriver, then reads the value, the fill's edges or the handle's position on screen.
 * A catcher on the canvas above the slider counts the presses the slider lets through.
 */
#include "platform/ui/Slider.h"
#include "platform/core/Behaviour.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/widgets/PointerDriver.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace perico;

namespace {

class Listener : public Behaviour {
  public:
    // Takes no argument although the event carries a float, so it also shows that such a method
    // can be bound.
    void Changed() { ++calls; }
    int calls = 0;
};

// Takes presses that reach it, to see where they go when the slider lets them pass.
class PressCatcher : public Behaviour, public PointerHandler {
  public:
    // Only the press counts, so a whole drag that passes the slider by adds one.
    bool handlesPointer(PointerEventType type) const override { return type == PointerEventType::Down; }
    void onPointer(PointerEventType, const PointerEvent&) override { ++presses; }
    int presses = 0;
};

// A 200 x 40 slider centred on a 1280 x 720 screen (x 540..740 in pixels), its fill
// and handle stretched over it.
struct SliderBoard {
    test::TestEngine test;
    UiSystem* ui = nullptr;
    Slider* slider = nullptr;
    PressCatcher* catcher = nullptr;

    SliderBoard() {
        ui = test.engine().system<UiSystem>();
        test.start("A", [&](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            Image& back = test::makeImage(scene, canvas, "Slider", {0, 0}, {200, 40});
            // The canvas is the slider's parent, so a press arrives here only if the slider does
            // not take it.
            catcher = &canvas.addComponent<PressCatcher>();
            SceneObject& object = back.sceneObject();
            slider = &object.addComponent<Slider>();
            Image& fill = test::makeImage(scene, object, "Fill", {0, 0}, {0, 0}, {1, 0, 0, 1});
            // The fill and the handle are no touch targets, so a press lands on the slider's own
            // image wherever they happen to stand.
            fill.setRaycastTarget(false);
            Image& handle = test::makeImage(scene, object, "Handle", {0, 0}, {10, 0});
            handle.setRaycastTarget(false);
            slider->setFill(fill.sceneObject());
            slider->setHandle(handle.sceneObject());
        });
    }

    // Left and right screen edges of the fill, packed as x and y; corner 0 is the lower left and
    // corner 2 the upper right.
    Vec2 fillSpan() const {
        Vec2 corners[4];
        slider->fill()->rect().worldCorners(corners);
        return {corners[0].x, corners[2].x};
    }
    float handleX() const { return slider->handle()->transform().position().x; }
};

} // namespace

TEST(Slider, ValueIsClampedToTheRangeAndRoundedHalfToEvenWhenWhole) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // The two halves tell the rounding apart: 2.5 goes down to 2 and 3.5 up to 4, where rounding
    // halves upward would give 3 and 4.
    const Case cases[] = {
        {0, 1, false, 0.3f, 0.3f}, {0, 1, false, 1.5f, 1},  {0, 1, false, -2, 0},
        {0, 255, true, 33.4f, 33}, {0, 255, true, 2.5f, 2}, {0, 255, true, 3.5f, 4},
        {0, 255, true, 300, 255},  {0, 25, true, -0.4f, 0}, {-5, 5, false, -7, -5},
    };
    for (const Case& c : cases) {
        SliderBoard board;
        // The range has to be set before the value. A new slider ends at 1, so 33.4 set first
        // would be cut to 1.
        board.slider->setMinValue(c.min);
        board.slider->setMaxValue(c.max);
        board.slider->setWholeNumbers(c.whole);
        board.slider->setValue(c.set);
        EXPECT_FLOAT_EQ(board.slider->value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
    }
}

TEST(Slider, ValueChangedActionsRunInOrderAndOnlyWhenTheValueChanges) {
    SliderBoard board;
    Slider& slider = *board.slider;
    std::vector<std::string> log;
    slider.onValueChanged().add([&](float v) { log.push_back("first " + std::to_string(v)); });
    slider.onValueChanged().add([&](float v) { log.push_back("second " + std::to_string(v)); });
    // Bound through a Ref to a component on the slider's own object, unlike the two plain
    // functions above.
    Listener* off = &slider.sceneObject().addComponent<Listener>();
    slider.onValueChanged().add(Ref<Listener>(off), &Listener::Changed);
    off->setEnabled(false); // a switched-off behaviour takes no bindings

    slider.setValue(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"first 0.500000", "second 0.500000"}));
    // Neither call may notify: the first repeats the current value and the second changes it
    // silently, so the log keeps its two lines.
    slider.setValue(0.5f);
    slider.setValueWithoutNotify(0.75f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    slider.setMaxValue(0.6f); // the value is pulled into the new range, and that is a change
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    EXPECT_EQ(log.back(), "second 0.600000");
    // Two changes have gone by unheard, to 0.5 and to 0.6.
    EXPECT_EQ(off->calls, 0);
    // Switching it on is enough to be called again with no new binding, and the missed changes are
    // not made up for: the count is 1, not 3.
    off->setEnabled(true);
    slider.setValue(0.1f);
    EXPECT_EQ(off->calls, 1);
}

TEST(Slider, FillGrowsFromTheChosenSideAndTheHandleStandsAtTheValue) {
    struct Case {
        Slider::Direction direction;
        float value;
        Vec2 fill; // screen x of the fill's left and right edges
        float handle;
    };
    // The slider is 200 wide from x 540, so 0.25 is 50 units: up to 590 from the left, or down to
    // 690 from the right. The handle stands at the fill's moving edge, and at 0 the fill has no
    // width.
    const Case cases[] = {
        {Slider::Direction::LeftToRight, 0.25f, {540, 590}, 590},
        {Slider::Direction::RightToLeft, 0.25f, {690, 740}, 690},
        {Slider::Direction::RightToLeft, 1, {540, 740}, 540},
        {Slider::Direction::LeftToRight, 0, {540, 540}, 540},
    };
    for (const Case& c : cases) {
        SliderBoard board;
        board.slider->setDirection(c.direction);
        board.slider->setValue(c.value);
        // No frame has run since the value was set, so fill and handle must be in place as soon as
        // the setter returns.
        EXPECT_NEAR(board.fillSpan().x, c.fill.x, 1e-3) << c.value;
        EXPECT_NEAR(board.fillSpan().y, c.fill.y, 1e-3) << c.value;
        EXPECT_NEAR(board.handleX(), c.handle, 1e-3) << c.value;
    }
}

TEST(Slider, PressAndDragSetTheValueUnderTheFinger) {
    struct Case {
        Slider::Direction direction;
        float afterPress, afterDrag;
    };
    // x 590 is 50 of 200 units along, a quarter, which reads as 25 of 100 from the left and 75
    // from the right. x 690 is the mirror case.
    const Case cases[] = {
        {Slider::Direction::LeftToRight, 25, 75},
        {Slider::Direction::RightToLeft, 75, 25},
    };
    for (const Case& c : cases) {
        SliderBoard board;
        board.slider->setMaxValue(100);
        board.slider->setWholeNumbers(true);
        board.slider->setDirection(c.direction);
        test::PointerDriver finger(board.test, *board.ui);
        finger.press({590, 360});
        EXPECT_FLOAT_EQ(board.slider->value(), c.afterPress);
        // The finger also drifts 10 units upward, which a horizontal slider must ignore.
        finger.moveTo({690, 370});
        EXPECT_FLOAT_EQ(board.slider->value(), c.afterDrag);
        finger.moveTo({900, 360}); // beyond the end: held at the end
        EXPECT_FLOAT_EQ(board.slider->value(), c.direction == Slider::Direction::LeftToRight ? 100 : 0);
        finger.release();
        // The slider kept the press for itself, and it did not go on to the canvas.
        EXPECT_EQ(board.catcher->presses, 0);
    }
}

TEST(Slider, DisplayOnlySliderLetsTouchesPassToItsParents) {
    SliderBoard board;
    board.slider->setInteractable(false);
    board.slider->setValue(0.4f);
    test::PointerDriver finger(board.test, *board.ui);
    finger.drag({700, 360}, {560, 360});
    EXPECT_FLOAT_EQ(board.slider->value(), 0.4f);
    // One press for the whole drag, now taken by the canvas because the slider declined it.
    EXPECT_EQ(board.catcher->presses, 1);
    board.slider->setValue(0.9f); // code still moves it
    // 540 + 0.9 * 200.
    EXPECT_NEAR(board.fillSpan().y, 720, 1e-3);
}
