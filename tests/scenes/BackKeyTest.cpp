#include "Scenes/SceneCatalog.h"
#include "Scripts/Juegos/OcultaOpcionesEnResultados.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/TeclaAtras.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "tests/shell/ShellTest.h"

#include <set>
#include <string>
#include <vector>

using namespace perico;
using namespace perico::test;

namespace {

// Objects of the active scene carrying a T, shown or not.
template <class T> std::size_t countOf(const Engine& engine) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < engine.activeScene().rootCount(); ++i)
        count += engine.activeScene().root(i).getComponentsInChildren<T>(true).size();
    return count;
}

// Back keys outside the games' results screens, which hide the options menu while shown.
std::size_t backKeysBesideTheOptionsMenu(const Engine& engine) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < engine.activeScene().rootCount(); ++i)
        for (TeclaAtras* key : engine.activeScene().root(i).getComponentsInChildren<TeclaAtras>(true)) {
            const SceneObject* above = &key->sceneObject();
            while (above && !above->getComponent<OcultaOpcionesEnResultados>())
                above = above->parent();
            if (!above) ++count;
        }
    return count;
}

class BackKey : public ShellTest {
  protected:
    BackKey() { SceneCatalog::addAll(test.engine().sceneLoader()); }

    void pressBackKey() {
        Input& input = *test.engine().system<Input>();
        input.pressKey(Key::Escape);
        test.frames(1);
        input.releaseKey(Key::Escape);
    }
};

} // namespace

// Every registered scene with a back button and no options menu of its own goes
// back on the device's back key, as a touch on that button would.
TEST_F(BackKey, EveryScreenWithABackButtonAndNoOptionsMenuGoesBackOnTheKey) {
    // Started by the app itself, or answered otherwise: the splash and the children's
    // chooser after it have no way back, the welcome screen asks for a second press to quit.
    const std::set<std::string> elsewhere = {"Inicio", "QuienJuega", "WELCOME"};
    std::size_t checked = 0;
    for (const std::string& name : test.engine().sceneLoader().names()) {
        if (elsewhere.count(name)) continue;
        SCOPED_TRACE(name);
        resetClassWideState();
        test.engine().startWith(name);
        test.seconds(3);                                       // the scene-load cover lifts
        if (test.engine().activeSceneName() != name) continue; // a scene that leaves by itself
        const bool optionsMenu = countOf<ApareceDesapareceAjustesPlanetas>(test.engine()) > 0;
        const std::size_t backKeys = countOf<TeclaAtras>(test.engine());
        if (optionsMenu) {
            EXPECT_EQ(backKeysBesideTheOptionsMenu(test.engine()), 0u)
                << "the options menu's gear takes the back key";
            continue;
        }
        ASSERT_GT(backKeys, 0u) << "a back button without the back key";
        pressBackKey();
        test.seconds(3);
        EXPECT_NE(test.engine().activeSceneName(), name) << "the back key did not go back";
        ++checked;
    }
    EXPECT_GE(checked, 8u)
        << "the solar system, the planet menus, the settings, the editor, the tables and the games menu";
}

// A game left running while the child is elsewhere pauses: the window losing the
// focus (or being hidden) opens its options menu, as the back key does; a second
// loss leaves it open; a lesson's menu stays as it was.
TEST_F(BackKey, AGameOpensItsPauseMenuWhenTheWindowLosesTheFocus) {
    struct Case {
        const char* scene;
        bool pauses;
        const char* starts = nullptr; // what the child touches first to start playing
    };
    // Noughts and crosses opens on its "who starts" card, where nothing runs yet.
    for (const Case& c : {Case{"PajaroVoladorGame", true}, Case{"PericoGame", true}, Case{"SnakeGame", true},
                          Case{"XCeroGame", true, "ButtonX"}, Case{"LeccionMaMeMiMoMu", false}}) {
        SCOPED_TRACE(c.scene);
        resetClassWideState();
        test.engine().startWith(c.scene);
        test.seconds(3);
        if (c.starts) {
            tap(*test.engine().find(c.starts));
            test.seconds(1);
        }
        std::vector<SceneObject*> gear = test.engine().findAll("BotonAjustes", true);
        ASSERT_FALSE(gear.empty());
        auto& menu = *gear.front()->getComponent<ApareceDesapareceAjustesPlanetas>();
        for (int loss = 0; loss < 2; ++loss) {
            test.engine().system<Input>()->loseFocus();
            test.frames(1);
            EXPECT_EQ(menu.ApareceDesapareceMenuOpciones, c.pauses) << "after loss " << loss + 1;
        }
    }
}
