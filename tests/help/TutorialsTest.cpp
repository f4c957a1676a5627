#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/AyudaUsarAppUsuario/ControlDeManosAyudaUsarApp.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "platform/ui/Scrollbar.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/LoggedErrors.h"

#include <stdexcept>

using namespace perico;
using namespace perico::test;

namespace {

// The app's scenes over a fresh run whose privacy notice was already accepted.
class Tutorials : public ShellTest {
  protected:
    Tutorials() {
        SceneCatalog::addAll(test.engine().sceneLoader());
        SO::SetBool(key(CG::AceptaPoliticaPrivacidad.nombre), true);
    }

    // Opens the scene and waits for its tutorial to begin.
    void open(std::string_view scene) {
        test.engine().startWith(std::string(scene));
        test.seconds(1.1);
    }

    SceneObject& object(const std::string& path) {
        SceneObject* found = test.engine().find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }
    bool shown(const std::string& path) { return test.engine().find(path) != nullptr; }
    // Frames until the stored count changes, at most `limit`.
    int framesUntilCount(const std::string& counter, int from, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            test.frames(1);
            if (SO::GetInt(counter) != from) return frame;
        }
        return -1;
    }
};

const std::string welcomeKey(CG::AyudaWelcome.nombre);
const std::string neptuneKey(CG::AyudaMenuPlanetaNeptuno.nombre);

TEST_F(Tutorials, AStepFiresOnceWhileItsConditionHoldsAndTheNextShowsAfterTheDelay) {
    ControlDeManosAyudaUsarApp::retrasoNexAyuda = 0.5f;
    open(NombresDeEscenas::WELCOME);
    ASSERT_TRUE(shown("AyudaWelcome-1"));
    tap(object("ButtonAprenderAleer"));   // the buttons stay switched off until the scene goes
    ASSERT_GT(framesUntilCount(welcomeKey, 0, 10), 0);
    test.seconds(0.4);
    EXPECT_EQ(SO::GetInt(welcomeKey), 1);
    EXPECT_FALSE(shown("AyudaWelcome-2"));
    test.seconds(0.15);
    EXPECT_TRUE(shown("AyudaWelcome-2"));
    EXPECT_FALSE(shown("AyudaWelcome-1"));
    // Its button was already off when it came: it waits for the next visit.
    test.seconds(1);
    EXPECT_EQ(SO::GetInt(welcomeKey), 1);
}

TEST_F(Tutorials, WithNoDelayTheNextStepShowsOnTheFrameAfterTheRequest) {
    open(NombresDeEscenas::NivelNeptuno);
    ASSERT_TRUE(shown("AyudaNivelNeptuno-1"));
    ControlDeManosAyudaUsarApp::activarSiguienteManoAyuda = true;
    test.frames(1);
    EXPECT_TRUE(shown("AyudaNivelNeptuno-2"));
    EXPECT_FALSE(shown("AyudaNivelNeptuno-1"));
    EXPECT_FALSE(ControlDeManosAyudaUsarApp::activarSiguienteManoAyuda);
    EXPECT_EQ(SO::GetInt(neptuneKey), 1);
}

TEST_F(Tutorials, SkippingStoresEveryStepAndTheTutorialNeverReturns) {
    open(NombresDeEscenas::SistemaSolar);
    tap(object("CanvasAyuda/EsquinaOmitir/ButtonOmitirAyuda"));
    test.frames(1);
    EXPECT_EQ(SO::GetInt(SceneTutorials::claveSistemaSolar), 3);
    EXPECT_FALSE(shown("CanvasAyuda"));
    open(NombresDeEscenas::SistemaSolar);
    test.seconds(1);
    EXPECT_FALSE(shown("CanvasAyuda"));
    EXPECT_FALSE(shown("AyudaSistemaSolar-1"));
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

TEST_F(Tutorials, TheWelcomeTutorialResumesWhereItStoppedWhileTheNeptuneMenusStartsAgain) {
    struct Case {
        std::string scene;
        std::string counter;
        std::string step;
        int storedAfter;
    };
    const Case cases[] = {
        {std::string(NombresDeEscenas::WELCOME), welcomeKey, "AyudaWelcome-2", 1},
        {std::string(NombresDeEscenas::NivelNeptuno), neptuneKey, "AyudaNivelNeptuno-1", 0},
        {std::string(NombresDeEscenas::MenuTablas), SceneTutorials::claveMenuTablas, "AyudaMenuTablas-1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        SO::SetInt(c.counter, 1);
        open(c.scene);
        EXPECT_TRUE(shown(c.step));
        EXPECT_TRUE(shown("CanvasAyuda/EsquinaOmitir/ButtonOmitirAyuda"));
        EXPECT_EQ(SO::GetInt(c.counter), c.storedAfter);
    }
}

TEST_F(Tutorials, AFinishedTutorialDestroysItselfAndLeavesTheScene) {
    SO::SetInt(welcomeKey, 2);
    open(NombresDeEscenas::WELCOME);
    EXPECT_FALSE(shown("CanvasAyuda"));
    EXPECT_TRUE(shown("ButtonAprenderAleer"));
}

TEST_F(Tutorials, InTheFirstLessonOnlyTheChosenTestsTutorialRunsAndTheOthersGoAfterASecond) {
    struct Group {
        std::string_view stored;
        std::string canvas;
        std::string firstStep;
    };
    const Group groups[] = {
        {InterruptorDECamaras::objetosEscuchar, "CanvasAyudaEscuchar", "AyudaMaMeMiMoMuEscuchar-1"},
        {InterruptorDECamaras::objetosOrdenar, "CanvasAyudaOrdenar", "AyudaMaMeMiMoMuOrdenar-1"},
        {InterruptorDECamaras::objetosEscribir, "CanvasAyudaEscribir", "AyudaMaMeMiMoMuEscribir-1"},
    };
    for (const Group& chosen : groups) {
        SCOPED_TRACE(chosen.canvas);
        SO::SetString(key(CG::ObjetosPruebasAprenderLeer.nombre), std::string(chosen.stored));
        test.engine().startWith(SceneTutorials::firstLessonScene);
        test.seconds(0.9);
        for (const Group& group : groups)
            EXPECT_TRUE(shown(group.canvas));
        test.seconds(0.3);
        for (const Group& group : groups) {
            EXPECT_EQ(shown(group.canvas), &group == &chosen) << group.canvas;
            EXPECT_EQ(shown(group.firstStep), &group == &chosen) << group.firstStep;
        }
    }
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

TEST_F(Tutorials, SkippingTheTableOfTwosTutorialMidwayGivesBackTheParrotAndThePencil) {
    open("TablaDel 2");
    // Straight to the pencil's step, which locks the parrot and unlocks the pencil.
    for (int k = 0; k < 5; ++k) {
        ControlDeManosAyudaUsarApp::activarSiguienteManoAyuda = true;
        test.frames(1);
    }
    ASSERT_TRUE(shown("AyudaTablaDelDos-6"));
    test.frames(1);
    Image* parrot = object("ButtonPerico").getComponent<Image>();
    EXPECT_FALSE(parrot->raycastTarget());
    object("ButtonLapiz").getComponent<Button>()->setInteractable(false);
    tap(object("CanvasAyuda/EsquinaOmitir/ButtonOmitirAyuda"));
    EXPECT_FALSE(shown("CanvasAyuda"));
    EXPECT_TRUE(parrot->raycastTarget());
    EXPECT_TRUE(object("ButtonLapiz").getComponent<Button>()->interactable());
    EXPECT_EQ(SO::GetInt(SceneTutorials::claveTablaDelDos), 9);
}

TEST_F(Tutorials, SkippingTheWriteTutorialMidwayGivesBackTheFormedWords) {
    SO::SetString(key(CG::ObjetosPruebasAprenderLeer.nombre), std::string(InterruptorDECamaras::objetosEscribir));
    test.engine().startWith(SceneTutorials::firstLessonScene);
    test.seconds(1.2);
    ASSERT_TRUE(shown("AyudaMaMeMiMoMuEscribir-1"));
    auto words = test.engine().findAll("PalabraFormada (1)", true);
    ASSERT_EQ(words.size(), 1u);
    Button* word = words.front()->getComponent<Button>();
    EXPECT_FALSE(word->interactable()) << "the step keeps the words quiet while they are formed";
    tap(object("CanvasAyudaEscribir/EsquinaOmitir/ButtonOmitirAyuda"));
    EXPECT_TRUE(word->interactable());
    EXPECT_EQ(SO::GetInt(SceneTutorials::claveEscribir), 9);
}

} // namespace
