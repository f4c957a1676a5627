/*
 * Tries the ways of leaving or pausing a lesson on one lesson scene. The first test opens and
 * closes the options menu and checks that the order cards stop answering while it covers them. The
 * second stores a known stack of scene names, presses one button per case and compares both the
 * scene reached and the names left on the stack.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "tests/lessons/LessonRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace perico;
using namespace perico::test;

namespace {

constexpr const char* scene = "LeccionMaMeMiMoMu";
using Names = std::vector<std::string>;

// The last name is the top of the stack, the scene that going back opens.
void storeBackStack(const Names& scenes) {
    StringArray stack(scenes.begin(), scenes.end());
    SaveOpenPlayerData::SetStringArray("NameNivelGuardado", stack);
}

// An entry without a value becomes an empty name, so it shows as a mismatch instead of vanishing
// from the comparison.
Names backStack() {
    Names scenes;
    for (const auto& name : SaveOpenPlayerData::GetStringArray("NameNivelGuardado", {}))
        scenes.push_back(name.value_or(""));
    return scenes;
}

float panelHeight(LessonRun& run) {
    return run.require("PantallaBotones").rect().anchoredPosition().y;
}

// The first card stands for the whole test: it cannot be pressed while the options menu has the
// test paused.
bool cardUsable(LessonRun& run) {
    return run.require("SilabaOrdenar (0)").getComponent<Button>()->interactable();
}

// The key stays down for a whole frame so that the scene can see the press, and is let go so that
// a later press counts as new.
void pressBackKey(LessonRun& run) {
    Input& input = *run.test.engine().system<Input>();
    input.pressKey(Key::Escape);
    run.test.frames(1);
    input.releaseKey(Key::Escape);
}

} // namespace

TEST(WaysOut, TheOptionsMenuDropsInAndPausesTheTestAndTheCrossOrTheBackKeyToggleIt) {
    LessonRun run;
    run.open(scene, InterruptorDECamaras::objetosOrdenar);
    run.test.seconds(1);
    EXPECT_EQ(run.find("PantallaBotones"), nullptr) << "closed until first asked for";

    run.tap(run.require("BotonAjustes"));
    run.test.seconds(0.6);
    EXPECT_FLOAT_EQ(panelHeight(run), 0) << "the panel covers the test";
    EXPECT_FALSE(cardUsable(run)) << "paused";

    run.tap(run.require("ButtonCerrarMenu"));
    run.test.seconds(0.6);
    EXPECT_GT(panelHeight(run), 720) << "risen above the screen";
    EXPECT_TRUE(cardUsable(run));

    pressBackKey(run);
    run.test.seconds(0.6);
    EXPECT_FLOAT_EQ(panelHeight(run), 0) << "the back key opens it too";
    EXPECT_EQ(run.errors(), 0);
}

TEST(WaysOut, BackAndTheLessonsButtonPopTheMenuAndHomeGoesToTheWelcomeScreen) {
    struct Case {
        const char* button;
        bool inOptions;
        const char* scene;
        Names stack;
    };
    // Going back from a stack of three opens its top, Nivel Neptuno, and leaves two names; going
    // home empties the stack altogether.
    const Case cases[] = {
        {"ButtonAtras", false, "Nivel Neptuno", {"WELCOME", "SistemaSolar"}},
        {"ButtonMenuPlaneta", true, "Nivel Neptuno", {"WELCOME", "SistemaSolar"}},
        {"ButtonInicio", true, "WELCOME", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        LessonRun run;
        // Stored before the scene opens and before any button is pressed, so each case starts from
        // the same three names.
        storeBackStack({"WELCOME", "SistemaSolar", "Nivel Neptuno"});
        run.open(scene, InterruptorDECamaras::objetosEscuchar);
        run.test.seconds(1);
        if (c.inOptions) {
            run.tap(run.require("BotonAjustes"));
            run.test.seconds(0.6);
        }
        run.tap(run.require(c.button));
        run.test.seconds(2.5);
        EXPECT_EQ(run.test.engine().activeSceneName(), c.scene);
        EXPECT_EQ(backStack(), c.stack);
        EXPECT_EQ(run.errors(), 0);
    }
}
