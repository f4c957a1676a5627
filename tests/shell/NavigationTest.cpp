/*
 * Drives the buttons that move between scenes and the results screen that starts a game. A press
 * asks through static fields of Mensajes for the screen to be covered, and the target scene loads
 * two seconds later; the tests step time to either side of that moment to see what happens at the
 * press and what waits for the load. The back stack and the coins live in stored preferences, so
 * they carry over from scene to scene. A destination has to be registered before the trip, and
 * tests that start several engines reset the class-wide state first, because statics outlive an
 * engine.
 */
#include "Scripts/Juegos/ControladorInterfazPantallaResultadosJuegos.h"
#include "tests/shell/ShellTest.h"

using namespace perico;
using namespace perico::test;

namespace {

class Navigation : public ShellTest {
  protected:
    // A missing key reads as an empty stack. Entries may be std::nullopt, which the test of stacks
    // that name no scene relies on.
    StringArray backStack() const { return SO::GetStringArray(key(CG::NameNivelGuardado.nombre), {}); }
    // An empty result stands for no stored coins, as opposed to a stored "0".
    std::string coins() const { return SO::GetDecryptedString(key(CG::SavedCoins.nombre), ""); }

    // A scene with one navigation button named `name` that loads `level`, shaped by `setUp`.
    void addScene(const std::string& scene, const std::string& name, const std::string& level,
                  std::function<void(loadLevel&)> setUp = {}) {
        // The arguments are captured by copy because the builder runs when the scene is loaded,
        // after this call has returned and references to its arguments may be dangling.
        test.addScene(scene, [=, this](Scene& built) {
            NavigationParts parts = buildButton(built, makeCanvas(built), name, level);
            if (setUp) setUp(*parts.navigation);
            buttons[scene] = parts;
        });
    }

    // Keyed by scene name and overwritten at each build of that scene, so an entry belongs to the
    // latest build. Reading a scene that has not been built yet would quietly add a default entry,
    // so read it after the load.
    std::map<std::string, NavigationParts> buttons;
};

// The volume is set before the start and no frame is stepped, so the button takes it while the
// scene comes up. The loaded signal stays raised because this scene has no overlay to lower it.
TEST_F(Navigation, AButtonTakesTheEffectsVolumeAndTellsTheOverlayItsSceneIsLoaded) {
    Mensajes::volumenEfectosDeSonidoBotonesYScrolls = 0.6f;
    addScene("Menu", "Boton", "Otro");
    test.engine().startWith("Menu");
    EXPECT_FLOAT_EQ(buttons["Menu"].sound->volume(), 0.6f);
    EXPECT_TRUE(Mensajes::desactivaMensajeEscenaCargada);
    EXPECT_TRUE(buttons["Menu"].navigation->noInteractionInAllButtons);
}

TEST_F(Navigation, APressCoversTheScreenAndLoadsTheSceneTwoSecondsLater) {
    // Recording starts before the tap so that its sound is caught. The whole list is compared
    // later, which also rules out a second click sound.
    recordEvents();
    addScene("Menu", "Boton", "Destino");
    addScene("Destino", "Boton", "Menu");
    test.engine().startWith("Menu");
    tap(*buttons["Menu"].object);
    EXPECT_TRUE(Mensajes::activaEfectoCubrirPantalla);
    EXPECT_EQ(Mensajes::nombreDeNivelACargar, "Destino");
    EXPECT_FALSE(buttons["Menu"].button->interactable()) << "a button is pressed once";
    EXPECT_EQ(events("sound", "clip"), (std::vector<std::string>{"boton"}));
    // 1.9 s is still inside the delay and the further 0.1 s completes it, so the pair of checks
    // pins the load to two seconds.
    test.seconds(1.9);
    EXPECT_EQ(test.engine().activeSceneName(), "Menu");
    test.seconds(0.1);
    EXPECT_EQ(test.engine().activeSceneName(), "Destino");
}

// The stack goes from {"Viejo"} to empty when WELCOME starts, then to {WELCOME}, then to {WELCOME,
// SistemaSolar}, as each press adds the scene it leaves. The back press takes the last entry as
// its target and removes it, leaving {WELCOME}; the button's own level, WELCOME, is not used.
TEST_F(Navigation, TheBackStackAcrossThreeScenes) {
    auto push = [](loadLevel& button) { button.guardaScenaDesdeDondeEntro = true; };
    auto back = [](loadLevel& button) { button.regresarScenaDondeEntro = true; };
    // An old entry is planted so that an emptied stack can be told from one that was never
    // written.
    SO::SetStringArray(key(CG::NameNivelGuardado.nombre), {"Viejo"});
    addScene("WELCOME", "ButtonAprenderAleer", "SistemaSolar", push);
    addScene("SistemaSolar", "BotonVenus", "Nivel Venus", push);
    addScene("Nivel Venus", "ButtonAtras", "WELCOME", back);
    test.engine().startWith("WELCOME");
    EXPECT_EQ(backStack(), StringArray{}) << "the welcome scene empties the stack";

    buttons["WELCOME"].navigation->cargarNivelDesdeBotonCanvas();
    test.seconds(2);
    ASSERT_EQ(test.engine().activeSceneName(), "SistemaSolar");
    buttons["SistemaSolar"].navigation->cargarNivelDesdeBotonCanvas();
    test.seconds(2);
    ASSERT_EQ(test.engine().activeSceneName(), "Nivel Venus");
    EXPECT_EQ(backStack(), (StringArray{"WELCOME", "SistemaSolar"}));

    buttons["Nivel Venus"].navigation->cargarNivelDesdeBotonCanvas();
    // Target and stack are checked before any time passes: the entry is taken off at the press,
    // not at the load two seconds later.
    EXPECT_EQ(Mensajes::nombreDeNivelACargar, "SistemaSolar");
    EXPECT_EQ(backStack(), (StringArray{"WELCOME"}));
    test.seconds(2);
    EXPECT_EQ(test.engine().activeSceneName(), "SistemaSolar");
}

// Scene and button name both have to match: each of the other rows has one of them right and keeps
// the stack. Nothing is pressed, so starting the scene is enough to empty it.
TEST_F(Navigation, OnlyTheWelcomeScenesLearnToReadButtonEmptiesTheStack) {
    struct Case {
        const char* scene;
        const char* button;
        bool empties;
    };
    const Case cases[] = {{"WELCOME", "ButtonAprenderAleer", true},
                          {"WELCOME", "ButtonTablas", false},
                          {"SistemaSolar", "ButtonAprenderAleer", false}};
    for (const Case& c : cases) {
        resetClassWideState();
        TestEngine fresh;
        SO::SetStringArray(key(CG::NameNivelGuardado.nombre), {"WELCOME"});
        fresh.start(c.scene, [&](Scene& scene) { buildButton(scene, makeCanvas(scene), c.button, "Otro"); });
        EXPECT_EQ(backStack().empty(), c.empties) << c.scene << " / " << c.button;
    }
}

// With nothing to go back to, the button falls back on its own level and the stack gains no entry.
TEST_F(Navigation, ABackPressWithAnEmptyStackLoadsTheButtonsOwnScene) {
    addScene("Menu", "ButtonAtras", "WELCOME",
             [](loadLevel& button) { button.regresarScenaDondeEntro = true; });
    // Registered so that the load at the end of the delay finds a real scene.
    test.addScene("WELCOME", [](Scene& scene) { scene.createObject("Bienvenida"); });
    test.engine().startWith("Menu");
    buttons["Menu"].navigation->cargarNivelDesdeBotonCanvas();
    EXPECT_EQ(Mensajes::nombreDeNivelACargar, "WELCOME");
    EXPECT_EQ(buttons["Menu"].navigation->level, "WELCOME");
    EXPECT_EQ(backStack(), StringArray{});
    test.seconds(2);
    EXPECT_EQ(test.engine().activeSceneName(), "WELCOME");
}

TEST_F(Navigation, ABackStackThatNamesNoSceneLeadsToTheWelcomeScreen) {
    // The last entry is what a back press follows, so each stack ends in a name that cannot be
    // loaded: a missing one, one that no scene is registered under, and an empty one.
    const StringArray stacks[] = {{"WELCOME", std::nullopt}, {"Nowhere"}, {""}};
    for (const StringArray& stack : stacks) {
        resetClassWideState();
        TestEngine fresh;
        SO::SetStringArray(key(CG::NameNivelGuardado.nombre), stack);
        NavigationParts back;
        fresh.addScene("WELCOME", [](Scene& scene) { scene.createObject("Bienvenida"); });
        fresh.start("Menu", [&](Scene& scene) {
            back = buildButton(scene, makeCanvas(scene), "ButtonAtras", "Nivel Venus");
            back.navigation->regresarScenaDondeEntro = true;
        });
        back.navigation->cargarNivelDesdeBotonCanvas();
        // Goes a little past the two seconds, since this test is about where the load ends and not
        // about its exact moment.
        fresh.seconds(2.1);
        EXPECT_EQ(fresh.engine().activeSceneName(), "WELCOME") << stack.size();
        // Zero means that the welcome scene was put in place of the bad name without the engine
        // having to refuse a load first.
        EXPECT_EQ(fresh.engine().refusedLoads(), 0u);
        EXPECT_TRUE(fresh.platform().log().contains("loading \"WELCOME\" instead"));
    }
}

// The price is 10 and there is no floor at zero. "12" leaves "2", and " 15 " leaves "5" because
// the blanks around it are ignored. "doce" is no number and counts as 0, as does a missing value,
// so both end at "-10".
TEST_F(Navigation, TheGamesButtonChargesTenCoinsJustBeforeTheLoad) {
    struct Case {
        const char* stored; // nullptr: no coins stored
        const char* after;
    };
    const Case cases[] = {{"12", "2"}, {"10", "0"}, {"doce", "-10"}, {nullptr, "-10"}, {" 15 ", "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        resetClassWideState();
        TestEngine fresh;
        fresh.addScene("MenuJuegos", [](Scene& scene) { scene.createObject("Juegos"); });
        NavigationParts games;
        fresh.start("WELCOME", [&](Scene& scene) {
            games = buildButton(scene, makeCanvas(scene), "ButtonJuegos", "MenuJuegos");
            games.navigation->soloParaBotonJuegos = true;
        });
        // Stored after the scene has started, so the charge has to work from the amount found
        // later and not from one read when the button was created.
        if (c.stored) SO::SetEncryptedString(key(CG::SavedCoins.nombre), c.stored);
        games.navigation->cargarNivelDesdeBotonCanvas();
        // Stops one sixtieth of a second short of the delay, so that the single frame below brings
        // both the charge and the load. Until then the coins are untouched.
        fresh.seconds(2 - 1.0 / 60);
        EXPECT_EQ(coins(), c.stored ? c.stored : "");
        EXPECT_EQ(fresh.engine().activeSceneName(), "WELCOME");
        fresh.frames(1);
        EXPECT_EQ(fresh.engine().activeSceneName(), "MenuJuegos");
        EXPECT_EQ(coins(), c.after);
    }
}

TEST_F(Navigation, BeforeTheLoadTheLessonCountersResetThePauseClearsAndTheTestGroupIsStored) {
    addScene("Nivel Venus", "ButtonEscuchar", "LeccionMaMeMiMoMu", [](loadLevel& button) {
        button.SoloParaJuegosSilabas = true;
        button.camaraDeJuegoAactivar = "objetosEscuchar";
    });
    test.addScene("LeccionMaMeMiMoMu", [](Scene& scene) { scene.createObject("Leccion"); });
    test.engine().startWith("Nivel Venus");
    // These statics are given values after the start, so the cleared values checked below have to
    // come from the press and its load.
    DragAndDropSilabas::CuentaSilabasColocadasAprende = 3;
    ArrastraSilabasParaFormarPalabra::ActivadorNextsSilabas = 4;
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Pausa";
    buttons["Nivel Venus"].navigation->cargarNivelDesdeBotonCanvas();
    test.seconds(1.9);
    // Still unchanged shortly before the load: the reset and the stored group belong to the end of
    // the delay, not to the press.
    EXPECT_EQ(DragAndDropSilabas::CuentaSilabasColocadasAprende, 3);
    EXPECT_EQ(SO::GetString(key(CG::ObjetosPruebasAprenderLeer.nombre), ""), "");
    test.seconds(0.1);
    EXPECT_EQ(test.engine().activeSceneName(), "LeccionMaMeMiMoMu");
    EXPECT_EQ(DragAndDropSilabas::CuentaSilabasColocadasAprende, 0);
    EXPECT_EQ(ArrastraSilabasParaFormarPalabra::ActivadorNextsSilabas, 0);
    // This is the text "Null", not an empty string or a null pointer.
    EXPECT_EQ(ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio, "Null");
    EXPECT_EQ(SO::GetString(key(CG::ObjetosPruebasAprenderLeer.nombre), ""), "objetosEscuchar");
}

// The steps build on each other. The empty order and "NoHaceNada" leave the buttons as they are,
// so "NoHaceNada" expects off after a switch-off and on after a switch-on.
TEST_F(Navigation, TheInteractionOrderSwitchesOnlyButtonsThatWereUsableWhenCreated) {
    NavigationParts usable, locked;
    test.start("Menu", [&](Scene& scene) {
        SceneObject& canvas = makeCanvas(scene);
        usable = buildButton(scene, canvas, "Usable", "A", {-300, 0});
        locked = buildButton(scene, canvas, "Bloqueado", "B", {300, 0});
        // Made unusable while the scene is being built. The orders then pass this button by: it
        // stays enabled throughout, and no order makes it interactable.
        locked.button->setInteractable(false);
    });
    struct Step {
        const char* order;
        bool usableOn;
    };
    const Step steps[] = {{"", true},
                          {"DesactivarInterraccion", false},
                          {"NoHaceNada", false},
                          {"ActivarInterraccion", true},
                          {"NoHaceNada", true},
                          {"DesactivarInterraccion", false}};
    for (const Step& step : steps) {
        Mensajes::activaOdesactivaInteraccionConBotones = step.order;
        // The order is a shared static value, and one frame is enough for the buttons to act on
        // it.
        test.frames(1);
        EXPECT_EQ(usable.button->enabled(), step.usableOn) << step.order;
        EXPECT_TRUE(locked.button->enabled()) << step.order;
        EXPECT_FALSE(locked.button->interactable());
    }
}

TEST_F(Navigation, AButtonSwitchedOffByTheOrderTakesNoTap) {
    addScene("Menu", "Boton", "Destino");
    test.addScene("Destino", [](Scene& scene) { scene.createObject("Destino"); });
    test.engine().startWith("Menu");
    Mensajes::activaOdesactivaInteraccionConBotones = "DesactivarInterraccion";
    test.frames(1);
    tap(*buttons["Menu"].object);
    EXPECT_FALSE(Mensajes::activaEfectoCubrirPantalla);
    // Waits past the two-second delay, so a load that had been scheduled in spite of the order
    // would have happened by now.
    test.seconds(2.5);
    EXPECT_EQ(test.engine().activeSceneName(), "Menu");
}

// Quitting takes the same road as a load: the press writes "CloseAppWindowsPC" as the target name
// and the overlay answers with the farewell. The wait is one second instead of two, and the lesson
// counter is cleared as before a load.
TEST_F(Navigation, TheQuitButtonShowsTheFarewellAndQuitsAfterOneSecond) {
    recordEvents();
    OverlayParts overlay;
    NavigationParts quit;
    test.start("WELCOME", [&](Scene& scene) {
        overlay = buildOverlay(scene);
        quit = buildButton(scene, makeCanvas(scene), "ButtonSalir", "WELCOME");
        // The press does not use this level; the target name becomes "CloseAppWindowsPC" whatever
        // stands here.
        quit.navigation->level = "LoadLevel";
    });
    test.frames(1);
    DragAndDropSilabas::CuentaSilabasColocadasAprende = 5;
    quit.navigation->CloseAppWindowsPC();
    EXPECT_FALSE(quit.button->enabled());
    EXPECT_EQ(Mensajes::nombreDeNivelACargar, "CloseAppWindowsPC");
    test.frames(1);
    EXPECT_EQ(overlay.text->text(), Mensajes::textoDespedida);
    // Looks at the last line alone, because the overlay may have shown other texts before the
    // press.
    EXPECT_EQ(events("overlay", "text").back(), std::string(Mensajes::textoDespedida));
    test.seconds(0.9);
    EXPECT_FALSE(test.engine().quitRequested());
    test.seconds(0.1);
    EXPECT_TRUE(test.engine().quitRequested());
    EXPECT_EQ(DragAndDropSilabas::CuentaSilabasColocadasAprende, 0);
}

// A game scene with a results panel and a play-again button that carries the controller.
// JuegoSnake is registered as well, since that is where the button leads.
class ResultsScreen : public ShellTest {
  protected:
    // panelActive is the panel's state before the controller comes up. Pass true where the test
    // has to see the panel being hidden.
    void build(bool panelActive) {
        test.addScene("JuegoSnake", [](Scene& scene) { scene.createObject("Juego"); });
        test.start("JuegoPerico", [&, panelActive](Scene& scene) {
            SceneObject& canvas = makeCanvas(scene);
            panel = &scene.createInterfaceObject("PantallaResultados", &canvas);
            panel->setActive(panelActive);
            Image& image = makeImage(scene, canvas, "BotonJugarOtraVez", {}, {100, 100});
            button = &image.sceneObject().addComponent<Button>();
            sound = &image.sceneObject().addComponent<AudioPlayer>();
            sound->setClip(silentClip("boton", 0.2f));
            results = &image.sceneObject().addComponent<ControladorInterfazPantallaResultadosJuegos>();
            results->pantallaInterfazResultadosJuego = *panel;
            results->nombreJuegoACargar = "JuegoSnake";
        });
    }

    SceneObject* panel = nullptr;
    Button* button = nullptr;
    AudioPlayer* sound = nullptr;
    ControladorInterfazPantallaResultadosJuegos* results = nullptr;
};

TEST_F(ResultsScreen, ItHidesThePanelAndRaisesTheLoadedSignal) {
    Mensajes::volumenEfectosDeSonidoBotonesYScrolls = 0.45f;
    build(true);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Mensajes::desactivaMensajeEscenaCargada);
    EXPECT_FLOAT_EQ(sound->volume(), 0.45f);
}

// The press asks for the cover as a navigation button does, but leaves nombreDeNivelACargar alone.
// It still says JuegoPerico while JuegoSnake is loaded, so code that picks a message by that name
// sees the older target.
TEST_F(ResultsScreen, PlayAgainLoadsTheGameAndKeepsThePreviousTargetName) {
    Mensajes::nombreDeNivelACargar = "JuegoPerico";
    build(false);
    results->CargaJuegoConRetraso();
    EXPECT_FALSE(button->enabled());
    EXPECT_TRUE(Mensajes::activaEfectoCubrirPantalla);
    EXPECT_EQ(Mensajes::nombreDeNivelACargar, "JuegoPerico");
    test.seconds(1.9);
    EXPECT_EQ(test.engine().activeSceneName(), "JuegoPerico");
    test.seconds(0.1);
    EXPECT_EQ(test.engine().activeSceneName(), "JuegoSnake");
}

} // namespace
