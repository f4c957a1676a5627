/*
 * Checks that a script's wait holds back the actions after it until its condition is met, or fails
 * when its time runs out. Each script waits on an interface object and then presses space; a
 * behaviour in the scene notes when that key first arrives, and the tests compare this time with
 * the moment the condition came true. Delayed calls on the behaviours change the scene while the
 * script waits.
 */
#include "platform/core/Behaviour.h"
#include "platform/host/InputScriptPlayer.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <optional>

using namespace perico;

namespace {

// Counts to 3 on a label, one a second, and notes when the space key first goes down.
class Counter : public Behaviour {
  public:
    // Ties the name to the method, since invoke is given only the name.
    Counter() { registerCall("Next", &Counter::Next); }
    void start() override { invoke("Next", 1); }
    void update() override {
        // The check for an empty value keeps the first press; later ones do not move it.
        if (!spaceAt && engine().system<Input>()->keyDown(Key::Space)) spaceAt = time();
    }
    void Next() {
        label->setText(std::to_string(++count));
        // Each call books the next until the count is 3, so the label reads 3 after about three
        // seconds and then stays so.
        if (count < 3) invoke("Next", 1);
    }
    Text* label = nullptr;
    int count = 0;
    std::optional<double> spaceAt;
};

} // namespace

TEST(ScriptWait, AWaitForATextHoldsTheScriptUntilTheTextReadsSo) {
    struct Case {
        const char* script;
        std::optional<double> spaceAfter; // when the key after the wait went down
        const char* failure;
    };
    // The first text appears at three seconds. The second never does, because the count stops at
    // 3, so the wait runs out after 5 seconds and the key behind it must not be pressed.
    const Case cases[] = {
        {"0 wait \"Marcador\" text \"3\" 5\n+0 key space\n", 3.0, nullptr},
        {"0 wait \"Marcador\" text \"4\" 5\n+0 key space\n", std::nullopt, "to show \"4\""},
    };
    for (const Case& c : cases) {
        test::TestEngine test;
        auto& player = test.engine().addSystem<InputScriptPlayer>(InputScript::parse(c.script));
        Counter* counter = nullptr;
        test.start("A", [&](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            // The text sits on a child, as labels do.
            SceneObject& score = scene.createInterfaceObject("Marcador", &canvas);
            SceneObject& label = scene.createInterfaceObject("Texto", &score);
            counter = &score.addComponent<Counter>();
            counter->label = &label.addComponent<Text>();
            counter->label->setText("0");
        });
        // Longer than the wait's limit of 5 seconds, so that the failing case has time to fail.
        test.seconds(7);
        if (c.spaceAfter) {
            ASSERT_TRUE(counter->spaceAt) << c.script;
            // The lower bound shows that the wait held the key back, the upper one that the key
            // followed promptly.
            EXPECT_GE(*counter->spaceAt, *c.spaceAfter);
            EXPECT_LT(*counter->spaceAt, *c.spaceAfter + 0.1);
            EXPECT_FALSE(player.failure());
        } else {
            EXPECT_FALSE(counter->spaceAt);
            ASSERT_TRUE(player.failure());
            EXPECT_NE(player.failure()->find(c.failure), std::string::npos) << *player.failure();
        }
    }
}

namespace {

// Takes the cover off the screen after two seconds, as the scene-load card lifts.
class Uncover : public Behaviour {
  public:
    Uncover() { registerCall("Lift", &Uncover::Lift); }
    void start() override { invoke("Lift", 2); }
    void Lift() { cover->setActive(false); }
    SceneObject* cover = nullptr;
};

} // namespace

TEST(ScriptWait, ATappableButtonIsOneThatATapAtItsCentreWouldReach) {
    struct Case {
        const char* condition;
        double keyAfter; // when the key that follows the wait went down
    };
    // The button can be used from the start, so "interactable" holds at once although it is
    // covered; "tappable" has to wait for the cover to go at two seconds.
    const Case cases[] = {{"interactable", 0.0}, {"tappable", 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        test::TestEngine test;
        test.engine().addSystem<InputScriptPlayer>(
            InputScript::parse(std::string("0 wait \"Boton\" ") + c.condition + " 5\n+0 key space\n"));
        Counter* watcher = nullptr;
        test.start("A", [&](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            Image& button = test::makeImage(scene, canvas, "Boton", {0, 0}, {200, 100});
            button.sceneObject().addComponent<Button>();
            // Drawn after the button, over all the screen, and taking touches: a tap would land on it.
            Image& cover = test::makeImage(scene, canvas, "Tapa", {0, 0}, {3000, 3000});
            // The behaviour sits on the cover itself and so switches off its own object.
            cover.sceneObject().addComponent<Uncover>().cover = &cover.sceneObject();
            SceneObject& label = scene.createInterfaceObject("Nada", &canvas);
            watcher = &label.addComponent<Counter>();
            // The counter is here only to note the key, but it still writes its count after a
            // second and needs a label for that.
            watcher->label = &label.addComponent<Text>();
        });
        // Shorter than the wait's 5 seconds, so a key seen by now came from the condition being
        // met and not from the limit.
        test.seconds(4);
        ASSERT_TRUE(watcher->spaceAt);
        EXPECT_GE(*watcher->spaceAt, c.keyAfter);
        EXPECT_LT(*watcher->spaceAt, c.keyAfter + 0.2);
    }
}
