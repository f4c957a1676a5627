/*
 * Checks that a toggle changes state on a click, that its check mark follows the state, and which
 * changes are told to listeners. Each test builds its own CheckBox, which starts an engine, lays
 * out the scene and records the notified values in `changes`. A test then taps the screen or sets
 * the toggle from code, and compares the state, the mark and the record.
 */
#include "platform/ui/Toggle.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/widgets/PointerDriver.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace perico;

namespace {

// A check box in the middle of a 1280 x 720 screen, its check mark a child image.
struct CheckBox {
    test::TestEngine test;
    UiSystem* ui = nullptr;
    Toggle* toggle = nullptr;
    Image* mark = nullptr;
    std::vector<bool> changes;

    CheckBox() {
        ui = test.engine().system<UiSystem>();
        test.start("A", [&](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            Image& box = test::makeImage(scene, canvas, "Toggle", {0, 0}, {60, 60});
            toggle = &box.sceneObject().addComponent<Toggle>();
            mark = &test::makeImage(scene, box.sceneObject(), "Checkmark", {0, 0}, {40, 40});
            toggle->setCheckmark(*mark);
            // The listener holds `this`, so the CheckBox must stay at its address while the toggle
            // lives.
            toggle->onValueChanged().add([this](bool on) { changes.push_back(on); });
        });
    }
    void tap() {
        test::PointerDriver finger(test, *ui);
        finger.tap({640, 360});
    }
};

} // namespace

TEST(Toggle, ClickFlipsItAndTheCheckMarkFollows) {
    CheckBox box;
    EXPECT_FALSE(box.mark->enabled());
    box.tap();
    EXPECT_TRUE(box.toggle->isOn());
    EXPECT_TRUE(box.mark->enabled());
    box.tap();
    EXPECT_FALSE(box.toggle->isOn());
    EXPECT_FALSE(box.mark->enabled());
    EXPECT_EQ(box.changes, (std::vector<bool>{true, false}));
}

TEST(Toggle, NotInteractableIgnoresClicksAndCodeChangesNotifyOnlyWhenAsked) {
    CheckBox box;
    box.toggle->setInteractable(false);
    box.tap();
    EXPECT_FALSE(box.toggle->isOn());
    // The silent setter still moves the mark; it just leaves `changes` empty.
    box.toggle->setIsOnWithoutNotify(true);
    EXPECT_TRUE(box.mark->enabled());
    box.toggle->setIsOn(true); // no change, no notice
    EXPECT_TRUE(box.changes.empty());
    box.toggle->setIsOn(false);
    // Of the three changes from code, the silent one and the repeated one left no entry, so a
    // single false remains.
    EXPECT_EQ(box.changes, (std::vector<bool>{false}));
}
