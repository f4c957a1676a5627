/*
 * Checks that a key bound to a button clicks it under the same conditions as a touch, and that
 * scripts can name the keys. Each case builds one button bound to the digit 7, changes its state,
 * then presses and releases a key through the input service while a listener counts the clicks.
 */
#include "platform/ui/ButtonKey.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

using namespace perico;

namespace {

// One case: prepare runs on the finished button before the key goes down, and clicks is the total
// after the key is up again.
struct KeyCase {
    const char* what;
    Key pressed;
    std::function<void(SceneObject&, Button&)> prepare;
    int clicks;
};

// GoogleTest finds this by its name and argument type, and prints the case's description instead
// of its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.what;
}

class ButtonKeys : public testing::TestWithParam<KeyCase> {};

// The key clicks only the button a touch could press, once per press however long it is held.
TEST_P(ButtonKeys, ClickTheButtonOnlyWhileATouchCould) {
    const KeyCase& c = GetParam();
    test::TestEngine test;
    Button* button = nullptr;
    SceneObject* object = nullptr;
    test.start("Teclado", [&](Scene& scene) {
        SceneObject& canvas = test::makeCanvas(scene);
        object = &test::makeImage(scene, canvas, "Tecla", {0, 0}, {100, 100}).sceneObject();
        button = &object->addComponent<Button>();
        object->addComponent<ButtonKey>(digitKey(7));
    });
    int clicks = 0;
    button->addListener([&] { ++clicks; });
    c.prepare(*object, *button);
    Input& input = *test.engine().system<Input>();
    input.pressKey(c.pressed);
    // Held for four frames, so a click on every held frame would give 4 instead of 1. The frames
    // after the release would catch a second click on letting go.
    test.frames(4);
    input.releaseKey(c.pressed);
    test.frames(2);
    EXPECT_EQ(clicks, c.clicks);
}

// A callable that does nothing, because calling an empty std::function throws.
const auto nothing = [](SceneObject&, Button&) {};

INSTANTIATE_TEST_SUITE_P(
    Input, ButtonKeys,
    testing::Values(
        KeyCase{"its key", Key::Digit7, nothing, 1}, KeyCase{"another digit", Key::Digit1, nothing, 0},
        KeyCase{"not interactable", Key::Digit7, [](SceneObject&, Button& b) { b.setInteractable(false); },
                0},
        KeyCase{"button switched off", Key::Digit7, [](SceneObject&, Button& b) { b.setEnabled(false); }, 0},
        KeyCase{"object inactive", Key::Digit7, [](SceneObject& o, Button&) { o.setActive(false); }, 0}));

TEST(Input, ScriptsNameTheDigitsAndBackspace) {
    EXPECT_EQ(keyNamed("0"), Key::Digit0);
    EXPECT_EQ(keyNamed("9"), Key::Digit9);
    EXPECT_EQ(keyNamed("backspace"), Key::Backspace);
    EXPECT_EQ(keyNamed("enter"), Key::Enter);
    // The whole name has to match: "10" is not read as the digit 1.
    EXPECT_EQ(keyNamed("10"), std::nullopt);
    EXPECT_EQ(keyNamed("a"), std::nullopt);
}

} // namespace
