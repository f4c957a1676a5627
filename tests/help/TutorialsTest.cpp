/*
 * Runs the app's own scenes frame by frame and checks the tutorials laid over them: when a step
 * shows, what ends it, what is stored, and what a skip gives back. A test moves a tutorial on
 * either by tapping objects as a child would or by raising the static request flag in
 * ControlDeManosAyudaUsarApp, then lets frames or seconds pass and looks again. Results are read
 * from two places, the active objects of the scene and the step count that SO keeps under each
 * tutorial's key. Stored values that choose where a tutorial starts, or which one runs, are set
 * before the scene is opened.
 */
#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/PreguntaElNombreDeLasSilabasQueDebeTocar.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "Scripts/AyudaUsarAppUsuario/ControlDeManosAyudaUsarApp.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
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
        // Left at false, the notice would cover the welcome screen and hold its steps back, as the
        // privacy notice test at the end of this suite relies on.
        SO::SetBool(key(CG::AceptaPoliticaPrivacidad.nombre), true);
    }

    // Opens the scene and waits for its tutorial to begin.
    void open(std::string_view scene) {
        test.engine().startWith(std::string(scene));
        // The lesson test below sees its tutorials settle between 0.9 and 1.2 seconds after the
        // scene starts, so a shorter wait could look for a step that is not up yet.
        test.seconds(1.1);
    }

    // For objects the test cannot go on without: a missing one throws with its path, so the
    // failure names the object and no null pointer is followed.
    SceneObject& object(const std::string& path) {
        SceneObject* found = test.engine().find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }
    // Relies on find passing over inactive objects, so a step that exists but is switched off
    // counts as not shown. Tests that need an inactive object use findAll with true.
    bool shown(const std::string& path) { return test.engine().find(path) != nullptr; }
    // Frames until the stored count changes, at most `limit`.
    int framesUntilCount(const std::string& counter, int from, int limit) {
        // Counting from 1 makes the result the number of frames really run. When the limit passes
        // without a change the result is -1, which callers tell apart by asking for more than 0.
        for (int frame = 1; frame <= limit; ++frame) {
            test.frames(1);
            if (SO::GetInt(counter) != from) return frame;
        }
        return -1;
    }
};

const std::string welcomeKey(CG::AyudaWelcome.nombre);
// Both of these tutorials are done at a stored 2; a stored 1 means the first step is over.
const std::string neptuneKey(CG::AyudaMenuPlanetaNeptuno.nombre);

TEST_F(Tutorials, TheNextStepShowsAfterTheDelay) {
    ControlDeManosAyudaUsarApp::retrasoNexAyuda = 0.5f;
    open(NombresDeEscenas::NivelNeptuno);
    ASSERT_TRUE(shown("AyudaNivelNeptuno-1"));
    ControlDeManosAyudaUsarApp::activarSiguienteManoAyuda = true;
    test.frames(1);
    // One frame takes the request, then 0.4 s stays inside the 0.5 s delay: the count is already 1
    // while step 2 is still hidden. The further 0.15 s makes about 0.55 s, just past the delay.
    test.seconds(0.4);
    EXPECT_EQ(SO::GetInt(neptuneKey), 1);
    EXPECT_FALSE(shown("AyudaNivelNeptuno-2"));
    test.seconds(0.15);
    EXPECT_TRUE(shown("AyudaNivelNeptuno-2"));
    EXPECT_FALSE(shown("AyudaNivelNeptuno-1"));
}

// The welcome screen's first step ends as its button starts the scene change: the
// second is not shown, nor said, over the cover; it waits for the next visit.
TEST_F(Tutorials, AStepFiresOnceAndTheNextIsNotShownWhileTheScreenIsGoing) {
    open(NombresDeEscenas::WELCOME);
    ASSERT_TRUE(shown("AyudaWelcome-1"));
    tap(object("ButtonAprenderAleer")); // the buttons stay switched off until the scene goes
    ASSERT_GT(framesUntilCount(welcomeKey, 0, 10), 0);
    // Gives a wrongly shown second step time to appear. The count must stay at 1, one step for one
    // tap, with neither step on the screen.
    test.seconds(1);
    EXPECT_EQ(SO::GetInt(welcomeKey), 1);
    EXPECT_FALSE(shown("AyudaWelcome-2"));
    EXPECT_FALSE(shown("AyudaWelcome-1"));
}

// Nothing sets a delay here, so a single frame has to do the whole change: hide step 1, show step
// 2 and store the count.
TEST_F(Tutorials, WithNoDelayTheNextStepShowsOnTheFrameAfterTheRequest) {
    open(NombresDeEscenas::NivelNeptuno);
    ASSERT_TRUE(shown("AyudaNivelNeptuno-1"));
    ControlDeManosAyudaUsarApp::activarSiguienteManoAyuda = true;
    test.frames(1);
    EXPECT_TRUE(shown("AyudaNivelNeptuno-2"));
    EXPECT_FALSE(shown("AyudaNivelNeptuno-1"));
    // The request is used up by the frame that serves it, so one raise moves the tutorial one
    // step.
    EXPECT_FALSE(ControlDeManosAyudaUsarApp::activarSiguienteManoAyuda);
    EXPECT_EQ(SO::GetInt(neptuneKey), 1);
}

TEST_F(Tutorials, SkippingStoresEveryStepAndTheTutorialNeverReturns) {
    open(NombresDeEscenas::SistemaSolar);
    tap(object("CanvasAyuda/EsquinaOmitir/ButtonOmitirAyuda"));
    test.frames(1);
    // The skip writes the final count at once, though no step had been played; that stored 3 is
    // what keeps the tutorial away at the second opening.
    EXPECT_EQ(SO::GetInt(SceneTutorials::claveSistemaSolar), 3);
    EXPECT_FALSE(shown("CanvasAyuda"));
    open(NombresDeEscenas::SistemaSolar);
    // On top of the 1.1 s inside open, so that a tutorial coming back late would be seen too.
    test.seconds(1);
    EXPECT_FALSE(shown("CanvasAyuda"));
    EXPECT_FALSE(shown("AyudaSistemaSolar-1"));
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

TEST_F(Tutorials, TheWelcomeTutorialResumesWhereItStoppedWhileTheNeptuneMenusStartsAgain) {
    // The count and the step shown go together: a stored 1 shows step 2, a stored 0 shows step 1.
    // Each case starts at 1, so storedAfter tells whether the tutorial kept its place (1) or put
    // the count back to begin again (0).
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
    // Proves that the scene itself opened; without it, a screen that failed to load would also
    // pass the check for a missing canvas.
    EXPECT_TRUE(shown("ButtonAprenderAleer"));
}

// Plays the lesson once for each of the three tests, with the stored choice naming the one whose
// tutorial must stay.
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
        // Uses startWith and not open, whose 1.1 s could run past the moment to be seen: at 0.9 s
        // all three canvases are still there, and at 1.2 s just the chosen one is.
        test.seconds(0.9);
        for (const Group& group : groups)
            EXPECT_TRUE(shown(group.canvas));
        test.seconds(0.3);
        for (const Group& group : groups) {
            // Compares addresses, which works because both loops hold references into the same
            // array. Looping by value would compare copies, and no group would ever match the
            // chosen one.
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
        // Each raise needs its own frame, since the flag holds one request and not a count. Five
        // of them lead from step 1 to step 6.
        ControlDeManosAyudaUsarApp::activarSiguienteManoAyuda = true;
        test.frames(1);
    }
    ASSERT_TRUE(shown("AyudaTablaDelDos-6"));
    // One more frame lets the step apply its locks before the parrot is read.
    test.frames(1);
    Image* parrot = object("ButtonPerico").getComponent<Image>();
    EXPECT_FALSE(parrot->raycastTarget());
    // Locked by hand, so that finding the pencil usable afterwards can only come from the skip and
    // not from what the step had already unlocked.
    object("ButtonLapiz").getComponent<Button>()->setInteractable(false);
    tap(object("CanvasAyuda/EsquinaOmitir/ButtonOmitirAyuda"));
    EXPECT_FALSE(shown("CanvasAyuda"));
    EXPECT_TRUE(parrot->raycastTarget());
    EXPECT_TRUE(object("ButtonLapiz").getComponent<Button>()->interactable());
    // The skip came at step 6, yet the stored count is the final 9 and not the 5 steps played.
    EXPECT_EQ(SO::GetInt(SceneTutorials::claveTablaDelDos), 9);
}

TEST_F(Tutorials, SkippingTheWriteTutorialMidwayGivesBackTheFormedWords) {
    SO::SetString(key(CG::ObjetosPruebasAprenderLeer.nombre),
                  std::string(InterruptorDECamaras::objetosEscribir));
    test.engine().startWith(SceneTutorials::firstLessonScene);
    test.seconds(1.2);
    ASSERT_TRUE(shown("AyudaMaMeMiMoMuEscribir-1"));
    // Searched with inactive objects included, and checked to be a single match so that front() is
    // surely the button the step locked.
    auto words = test.engine().findAll("PalabraFormada (1)", true);
    ASSERT_EQ(words.size(), 1u);
    Button* word = words.front()->getComponent<Button>();
    EXPECT_FALSE(word->interactable()) << "the step keeps the words quiet while they are formed";
    tap(object("CanvasAyudaEscribir/EsquinaOmitir/ButtonOmitirAyuda"));
    EXPECT_TRUE(word->interactable());
    EXPECT_EQ(SO::GetInt(SceneTutorials::claveEscribir), 9);
}

// During the drag stage the touch stage's parrot button is already usable and its
// syllable buttons are all inactive: neither ends a step of the touch stage. There
// the hand goes to the syllable asked now, wherever the shuffle put it.
TEST_F(Tutorials, TheOrderTutorialsTouchStepsWaitForTheTouchStageAndPointAtTheSyllableAsked) {
    SO::SetString(key(CG::ObjetosPruebasAprenderLeer.nombre),
                  std::string(InterruptorDECamaras::objetosOrdenar));
    open(SceneTutorials::firstLessonScene);
    ASSERT_TRUE(shown("AyudaMaMeMiMoMuOrdenar-1"));
    // Two requests lead from step 1 to step 3, the first step that belongs to the touch stage.
    for (int k = 0; k < 2; ++k) {
        ControlDeManosAyudaUsarApp::activarSiguienteManoAyuda = true;
        test.frames(2);
    }
    ASSERT_TRUE(shown("AyudaMaMeMiMoMuOrdenar-3"));
    const auto parrot = test.engine().findAll("Carita", true);
    ASSERT_EQ(parrot.size(), 1u);
    // Shows that the wait below has a real cause to resist: the button is usable although its
    // object is not active, so a step that looked at interactable alone would end too early.
    ASSERT_TRUE(parrot[0]->getComponent<Button>()->interactable());
    test.seconds(1);
    EXPECT_TRUE(shown("AyudaMaMeMiMoMuOrdenar-3")) << "the parrot is not up yet";
    // Two steps are done and the third is still waiting, so the count has not moved past the
    // requests made above.
    EXPECT_EQ(SO::GetInt(SceneTutorials::claveOrdenar), 2);

    parrot[0]->setActive(true); // the ten cards are placed
    test.frames(2);
    ASSERT_TRUE(shown("AyudaMaMeMiMoMuOrdenar-4"));
    auto& questions = *parrot[0]->getComponent<PreguntaElNombreDeLasSilabasQueDebeTocar>();
    // True when the hand of the given step lies on the given entry of the question list. Positions
    // are compared by distance, with a small tolerance for float rounding.
    auto handOn = [&](const char* step, std::size_t button) {
        const Vec3 hand = object(std::string(step) + "/ManoAyuda").transform().position();
        const Vec3 target = questions.SilabasPreguntadasQueDebeTocar[button]->transform().position();
        return (hand - target).length() < 1e-3f;
    };
    test.seconds(1);
    EXPECT_TRUE(shown("AyudaMaMeMiMoMuOrdenar-4")) << "not ended before the first answer";
    EXPECT_TRUE(handOn("AyudaMaMeMiMoMuOrdenar-4", 0));
    // The first question answered with the mirrored copy: the second asks button 1's syllable.
    questions.SilabasPreguntadasQueDebeTocar[9]->setActive(false);
    // The answer is staged through the state it leaves behind, the copy at entry 9 switched off
    // and the index moved from 0 to 1. Step 4 must then end by itself, with no request raised, and
    // the hand of step 5 must lie on entry 1.
    questions.SayNameNextSilaba = 1;
    test.frames(4);
    ASSERT_TRUE(shown("AyudaMaMeMiMoMuOrdenar-5"));
    EXPECT_TRUE(handOn("AyudaMaMeMiMoMuOrdenar-5", 1));
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

// A step gives back what it locked, and never moves back what the child moved.
TEST_F(Tutorials, TheSolarSystemsBookStaysUsableAndASwipeBeforeTheNeptuneStepStaysMade) {
    open(NombresDeEscenas::SistemaSolar);
    SceneObject& book = object("ButtonListaLeccionesNeptuno");
    // The list opens and closes by its scale, near 1 when open and near 0 when closed, so the
    // width tells its state even while the object is inactive.
    const auto listWidth = [this] {
        return test.engine().findAll("ListaLeccionesNeptuno", true)[0]->transform().localScale().x;
    };
    tap(book);
    test.seconds(1.5);
    ASSERT_TRUE(shown("AyudaSistemaSolar-2"));
    tap(book);
    test.seconds(1.5);
    ASSERT_TRUE(shown("AyudaSistemaSolar-3"));
    ASSERT_LT(listWidth(), 0.1f);
    // The first two taps ended steps 1 and 2 and left the list closed. This third one shows that
    // no step kept the book locked.
    tap(book);
    test.seconds(1.5);
    EXPECT_GT(listWidth(), 0.9f) << "the book opens the list again";

    test.engine().startWith(std::string(NombresDeEscenas::NivelNeptuno));
    // Two frames and not open: the swipe has to be made before the first step shows, and open
    // would wait past that moment.
    test.frames(2);
    auto& menu = *test.engine()
                      .findAll("ScrollMenuLecciones", true)[0]
                      ->getComponentInChildren<MoveNivelesLeccionesDelPlaneta>(true);
    auto& bar =
        *test.engine().findAll("ScrollMenuLecciones", true)[0]->getComponentInChildren<Scrollbar>(true);
    // The step counter and the bar are set together, as both must still hold these values after
    // the step has had its 1.1 s to show.
    menu.contadorPasos = 1; // the child swiped before the step showed
    bar.setValue(0.11f);
    test.seconds(1.1);
    EXPECT_EQ(menu.contadorPasos, 1);
    EXPECT_FLOAT_EQ(bar.value(), 0.11f);
    EXPECT_TRUE(shown("AyudaNivelNeptuno-2")) << "the swipe the step asks for was already made";
}

// A tutorial skipped or done comes back through its "?" from the first step,
// and what is stored about the first use stays as it was.
TEST_F(Tutorials, TheQuestionMarkPlaysATutorialAgainWithoutTouchingWhatIsStored) {
    const std::string again = "CanvasAyudaOtraVez/EsquinaAyudaOtraVez/ButtonAyudaOtraVez";
    open(NombresDeEscenas::NivelNeptuno);
    EXPECT_FALSE(shown(again)) << "not while it runs";
    tap(object("CanvasAyuda/EsquinaOmitir/ButtonOmitirAyuda"));
    test.frames(1);
    // The skip has stored the final 2. The later checks expect the same 2, so a replay that
    // counted its own steps would be caught.
    ASSERT_EQ(SO::GetInt(neptuneKey), 2);
    ASSERT_FALSE(shown("CanvasAyuda"));

    tap(object(again));
    test.frames(2);
    EXPECT_TRUE(shown("AyudaNivelNeptuno-1"));
    EXPECT_FALSE(shown(again));
    ControlDeManosAyudaUsarApp::activarSiguienteManoAyuda = true;
    test.frames(2);
    EXPECT_TRUE(shown("AyudaNivelNeptuno-2"));
    EXPECT_EQ(SO::GetInt(neptuneKey), 2) << "the replay stores nothing";
    // Played to its end, it can be asked for again, and its first step speaks again.
    ControlDeManosAyudaUsarApp::activarSiguienteManoAyuda = true;
    // Neptune's tutorial has two steps, so a request made at step 2 ends it and takes its canvas
    // away.
    test.frames(2);
    EXPECT_FALSE(shown("CanvasAyuda"));
    ASSERT_TRUE(shown(again));
    tap(object(again));
    test.seconds(1);
    ASSERT_TRUE(shown("AyudaNivelNeptuno-1"));
    EXPECT_TRUE(object("AyudaNivelNeptuno-1").getComponent<AudioPlayer>()->isPlaying());
    // This replay ends by the skip and not by its last step: either ending must leave the stored
    // count alone and bring the "?" back.
    tap(object("CanvasAyuda/EsquinaOmitir/ButtonOmitirAyuda"));
    test.frames(1);
    EXPECT_EQ(SO::GetInt(neptuneKey), 2);
    EXPECT_TRUE(shown(again));
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

// A done tutorial's screen shows its "?"; in the lesson, only the chosen test's.
TEST_F(Tutorials, ADoneTutorialsScreenShowsItsQuestionMark) {
    SO::SetInt(welcomeKey, 2);
    open(NombresDeEscenas::WELCOME);
    EXPECT_TRUE(shown("CanvasAyudaOtraVez/EsquinaAyudaOtraVez/ButtonAyudaOtraVez"));
    SO::SetInt(SceneTutorials::claveOrdenar, 6);
    SO::SetString(key(CG::ObjetosPruebasAprenderLeer.nombre),
                  std::string(InterruptorDECamaras::objetosOrdenar));
    open(SceneTutorials::firstLessonScene);
    test.frames(2);
    // With false, findAll gives active objects only, so the size proves that the other two tests
    // of the lesson show no "?"; the path below tells whose is left.
    EXPECT_EQ(test.engine().findAll("ButtonAyudaOtraVez", false).size(), 1u);
    EXPECT_TRUE(shown("CanvasAyudaOrdenarOtraVez/EsquinaAyudaOtraVez/ButtonAyudaOtraVez"));
}

// On a first launch the privacy notice covers the welcome screen: no step, and no
// skip button, shows under it; they come once the parent has answered.
TEST_F(Tutorials, NothingOfTheWelcomeTutorialShowsUnderThePrivacyNotice) {
    // Undoes the acceptance stored by the fixture, and must come before the scene opens.
    SO::SetBool(key(CG::AceptaPoliticaPrivacidad.nombre), false);
    open(NombresDeEscenas::WELCOME);
    // About 3 s in all with the wait inside open, well past the time a step takes to show when no
    // notice is up.
    test.seconds(2);
    EXPECT_FALSE(shown("AyudaWelcome-1"));
    EXPECT_FALSE(shown("CanvasAyuda/EsquinaOmitir/ButtonOmitirAyuda"));
    tap(object("ButtonAceptar"));
    test.frames(2);
    EXPECT_TRUE(shown("AyudaWelcome-1"));
    EXPECT_TRUE(shown("CanvasAyuda/EsquinaOmitir/ButtonOmitirAyuda"));
}

// The options menu's veil covers the screen: a step showing goes under it, and
// comes back when the menu closes.
TEST_F(Tutorials, AStepGoesUnderTheOptionsMenuWhileItIsOpen) {
    SO::SetString(key(CG::ObjetosPruebasAprenderLeer.nombre),
                  std::string(InterruptorDECamaras::objetosEscuchar));
    open(SceneTutorials::firstLessonScene);
    test.frames(2);
    ASSERT_TRUE(shown("AyudaMaMeMiMoMuEscuchar-1"));
    const auto menus = test.engine().findAll("BotonAjustes", true);
    ASSERT_EQ(menus.size(), 1u);
    auto& menu = *menus[0]->getComponentInChildren<ApareceDesapareceAjustesPlanetas>(true);
    // The same function opens the menu and closes it, so the first call hides the step and the
    // second brings it back.
    menu.funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();
    test.frames(2);
    EXPECT_FALSE(shown("AyudaMaMeMiMoMuEscuchar-1"));
    EXPECT_FALSE(shown("CanvasAyudaEscuchar/EsquinaOmitir/ButtonOmitirAyuda"));
    menu.funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();
    test.frames(2);
    EXPECT_TRUE(shown("AyudaMaMeMiMoMuEscuchar-1"));
    EXPECT_TRUE(shown("CanvasAyudaEscuchar/EsquinaOmitir/ButtonOmitirAyuda"));
}

} // namespace
