/*
 * Runs the start-up screen from launch to the next scene, then checks two smaller pieces: the
 * object that survives scene loads and the component that applies the saved fit elsewhere. At
 * start-up the saved screen height, match factor and height difference decide whether an earlier
 * fit can be reused. Otherwise the interface is measured, and if it is under 462 units high the
 * match factor is raised in steps until it is tall enough or reaches 1, with the progress shown as
 * a percentage. The result is saved and the next scene loads. Saved values must be written before
 * launch(), since they are read as the scene is created.
 */
#include "Scripts/Otros/AdaptaContenidoCanvasAresolucionDePantalla.h"
#include "Scripts/Otros/CargarAppDespuesDeAnimacionLogo.h"
#include "platform/ui/InterfaceScaler.h"
#include "tests/shell/ShellTest.h"

#include <cmath>

using namespace perico;
using namespace perico::test;

namespace {

constexpr float loadingTime = 2; // half before the loading screen, half after

class StartUp : public ShellTest {
  protected:
    // The start-up scene on a screen of `screen` pixels, with an interface of `reference` units at match 0.
    void launch(Vec2 screen, Vec2 reference = {1280, 720}) { launchOn(test, screen, reference); }
    // Takes the engine as a parameter so that a test can launch on a second one. The screen size
    // is set before the scene starts, because the component already compares the screen height
    // while it is being created.
    void launchOn(TestEngine& on, Vec2 screen, Vec2 reference = {1280, 720}) {
        on.engine().setScreenSize(screen);
        on.addScene("WELCOME", [](Scene& scene) { scene.createObject("Bienvenida"); });
        on.start("Inicio", [&, reference](Scene& scene) {
            SceneObject& canvas = makeCanvas(scene, reference);
            loadingScreen = &scene.createInterfaceObject("PantallaCarga", &canvas);
            loadingScreen->setActive(false);
            SceneObject& percent = scene.createInterfaceObject("Porcentaje", &canvas);
            percentText = &percent.addComponent<Text>();
            bar = &makeImage(scene, canvas, "Barra", {0, -100}, {600, 40});
            // Starts empty, so a full bar seen later was filled by the component.
            bar->setFillAmount(0);
            startUp = &canvas.addComponent<CargarAppDespuesDeAnimacionLogo>();
            startUp->NombreSceneAfterLogo = "WELCOME";
            startUp->TiempoParaCargarAPP = loadingTime;
            startUp->pantallaCargaEscena = *loadingScreen;
            startUp->cargando = *percentText;
            startUp->indicadorProgresoCarga = *bar;
            scaler = canvas.getComponent<InterfaceScaler>();
            interfaceRoot = &canvas;
        });
    }

    // Runs until the next scene is loaded, noting each new percentage shown; gives up after `limit` seconds.
    std::vector<std::string> runUntilLoaded(double limit) {
        std::vector<std::string> shown;
        // Frames run at 60 a second, so a limit of 40 means at most 2400 frames. The scene name is
        // tested again after each frame because percentText dies with its scene.
        for (int frame = 0; frame < limit * 60 && test.engine().activeSceneName() == "Inicio"; ++frame) {
            test.frames(1);
            if (test.engine().activeSceneName() != "Inicio") break; // the text went with its scene
            const std::string& now = percentText->text();
            // Empty texts and repeats are dropped: "1%", "1%", "2%" is noted as "1%", "2%".
            if (!now.empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
        }
        return shown;
    }

    // Cuts the closing percent sign, so "45%" gives 45. The text must not be empty;
    // runUntilLoaded() leaves empty ones out.
    static int percentOf(const std::string& shown) { return std::stoi(shown.substr(0, shown.size() - 1)); }

    CargarAppDespuesDeAnimacionLogo* startUp = nullptr;
    SceneObject* loadingScreen = nullptr;
    SceneObject* interfaceRoot = nullptr;
    Text* percentText = nullptr;
    Image* bar = nullptr;
    InterfaceScaler* scaler = nullptr;
};

TEST_F(StartUp, ATallEnoughInterfaceShowsTheFullBarAtOnceAndLoadsAfterTheLoadingTime) {
    launch({1280, 720});
    test.seconds(0.25);
    EXPECT_EQ(percentText->text(), "100%");
    EXPECT_EQ(bar->fillAmount(), 1);
    EXPECT_FALSE(startUp->ajustarContenido);
    EXPECT_TRUE(Mensajes::activaEfectoCubrirPantalla);
    EXPECT_EQ(Mensajes::nombreDeNivelACargar, "WELCOME");

    // The loading time counts from the height check, not from launch. In time since launch, the
    // loading screen is still hidden at 1.2 s and shown at 1.3 s, and the next scene is absent at
    // 2.2 s and loaded by 2.3 s.
    test.seconds(loadingTime / 2 - 0.05);
    EXPECT_FALSE(loadingScreen->activeSelf()) << "the loading screen waits for half the loading time";
    test.seconds(0.1);
    EXPECT_TRUE(loadingScreen->activeSelf());
    test.seconds(loadingTime / 2 - 0.1);
    EXPECT_EQ(test.engine().activeSceneName(), "Inicio");
    test.seconds(0.1);
    EXPECT_EQ(test.engine().activeSceneName(), "WELCOME");

    // The saved height is the screen's, in pixels. The zeros record that no fit was needed.
    EXPECT_EQ(SO::GetInt(key(CG::aspectration.nombre)), 720);
    EXPECT_EQ(SO::GetFloat(key(CG::datoAjusteContenidoAppAlaPantalla.nombre)), 0);
    EXPECT_EQ(SO::GetFloat(key(CG::diferenciaParaEscalarContenido.nombre)), 0);
}

TEST_F(StartUp, AnInterface400UnitsHighIsFittedAndTheFitIsReusedOnTheNextLaunch) {
    launch({1280, 400}); // 400 units at match 0, 720 at match 1
    test.seconds(0.25);
    ASSERT_TRUE(startUp->ajustarContenido);
    // 462 wanted less 400 measured. The difference is saved as soon as it is known, before the fit
    // has finished.
    EXPECT_FLOAT_EQ(startUp->diferenciaParaAjustarContenido, 62);
    EXPECT_FLOAT_EQ(SO::GetFloat(key(CG::diferenciaParaEscalarContenido.nombre)), 62);

    std::vector<std::string> shown = runUntilLoaded(40);
    ASSERT_EQ(test.engine().activeSceneName(), "WELCOME");
    ASSERT_GE(shown.size(), 3u) << "the fit is seen to run";
    // The percentage must not go backwards. Repeats were already dropped, so in practice each one
    // noted is higher than the last.
    for (std::size_t i = 1; i < shown.size(); ++i)
        ASSERT_GE(percentOf(shown[i]), percentOf(shown[i - 1])) << i;
    EXPECT_GE(percentOf(shown.back()), 99);

    // 400 x 1.8^m reaches 462 at m = log(462/400) / log(1.8).
    float reached = SO::GetFloat(key(CG::datoAjusteContenidoAppAlaPantalla.nombre));
    // The expected factor is about 0.245. The tolerance leaves room for the fit stopping at a step
    // just past the exact answer.
    EXPECT_NEAR(reached, std::log(462.0 / 400.0) / std::log(1.8), 0.0003);
    EXPECT_EQ(SO::GetInt(key(CG::aspectration.nombre)), 400);
}

// A short, wide window starts no more than twice as slowly as a 16:9 one, and
// arrives at the factor that stepping from 0 reaches: the first at or past the
// scaler's own answer for 462 units.
TEST_F(StartUp, AShortWideScreenFitsQuicklyToTheFactorTheStepsReach) {
    // Overwritten by each run of secondsToLoad, so the checks at the end see the factor of the
    // last screen measured, 1600 x 500. Keep that call last.
    float reached = 0;
    auto secondsToLoad = [&](Vec2 screen) {
        resetClassWideState();
        TestEngine fresh;
        launchOn(fresh, screen);
        int frames = 0;
        // Gives up after 3600 frames, one minute of app time, so a launch that hangs returns 60
        // instead of looping on.
        for (; frames < 60 * 60 && fresh.engine().activeSceneName() == "Inicio"; ++frames)
            fresh.frames(1);
        reached = SO::GetFloat(key(CG::datoAjusteContenidoAppAlaPantalla.nombre));
        return frames / 60.0;
    };
    const double wide = secondsToLoad({1280, 720});
    const double shortWide = secondsToLoad({1600, 500});
    EXPECT_LE(shortWide, 2 * wide) << "16:9 loads in " << wide << " s";
    // The scaler blends the width and height ratios by their logarithms. Here a factor of 0 gives
    // a scale of 1.25 and 400 units, and 1 gives 720 units. Solving for 462 units gives about
    // 0.208 / 0.848 = 0.245.
    const double exact = (std::log2(1600.0 / 1280) - std::log2(500.0 / 462)) /
                         (std::log2(1600.0 / 1280) - std::log2(500.0 / 720));
    const float step = CargarAppDespuesDeAnimacionLogo::pasoDeAjuste;
    // The steps stop at the first factor at or past the exact one, so the result lies less than
    // one step above it. The 1e-5 absorbs float rounding.
    EXPECT_GE(reached, exact - 1e-5);
    EXPECT_LT(reached, exact + step + 1e-5);
}

TEST_F(StartUp, TheStoredFitIsAppliedAtCreationForTheSameScreenHeight) {
    SO::SetInt(key(CG::aspectration.nombre), 400);
    SO::SetFloat(key(CG::datoAjusteContenidoAppAlaPantalla.nombre), 0.25f);
    SO::SetFloat(key(CG::diferenciaParaEscalarContenido.nombre), 62);
    launch({1280, 400});
    // Checked before any frame runs, so the factor was applied during creation. At 0.25 the
    // interface is 400 x 1.8^0.25, about 463 units high, which already passes 462.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.25f);
    EXPECT_GE(interfaceRoot->rect().size().y, 462);
    test.seconds(0.25);
    EXPECT_FALSE(startUp->ajustarContenido) << "no fit runs again";
    EXPECT_EQ(percentText->text(), "100%");
    test.seconds(loadingTime + 0.1);
    EXPECT_EQ(test.engine().activeSceneName(), "WELCOME");
    // A stored fit is kept, and so is the difference it was made for.
    EXPECT_FLOAT_EQ(SO::GetFloat(key(CG::datoAjusteContenidoAppAlaPantalla.nombre)), 0.25f);
    EXPECT_FLOAT_EQ(SO::GetFloat(key(CG::diferenciaParaEscalarContenido.nombre)), 62);
}

TEST_F(StartUp, AnotherScreenHeightFitsAgainFromZero) {
    SO::SetInt(key(CG::aspectration.nombre), 1080);
    SO::SetFloat(key(CG::datoAjusteContenidoAppAlaPantalla.nombre), 0.25f);
    launch({1280, 720});
    // The saved height of 1080 does not match 720, so the saved 0.25 is not used. The height is
    // replaced and the factor is back to zero before a frame has run.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0);
    EXPECT_EQ(SO::GetInt(key(CG::aspectration.nombre)), 720);
    EXPECT_EQ(SO::GetFloat(key(CG::datoAjusteContenidoAppAlaPantalla.nombre)), 0);
}

TEST_F(StartUp, AnInterfaceThatNeverReaches462StopsAtAFactorOfOneAndStillLoads) {
    // The interface measures 400 units at match 1, so no factor makes it tall enough.
    launch({1280, 300}, {1280, 400});
    // At a factor of 0 this screen gives 300 units and at 1 it gives 400, so the missing height
    // can never be made up.
    test.seconds(0.25);
    ASSERT_TRUE(startUp->ajustarContenido);
    // Only the wait matters here; the percentages are not looked at. Without the stop at 1 the fit
    // would go on and the scene would still be Inicio when the limit ran out.
    runUntilLoaded(120);
    EXPECT_EQ(test.engine().activeSceneName(), "WELCOME");
    EXPECT_EQ(SO::GetFloat(key(CG::datoAjusteContenidoAppAlaPantalla.nombre)), 1);
}

// A saved pair in which one value cannot be used.
struct DamagedFit {
    float factor;
    float difference;
};

class StartUpWithDamagedFit : public StartUp, public ::testing::WithParamInterface<DamagedFit> {};

TEST_P(StartUpWithDamagedFit, IsTreatedAsAbsentAndTheFitRunsAgain) {
    // The saved height matches the screen, so the damaged value is the only ground for refusing
    // the fit.
    SO::SetInt(key(CG::aspectration.nombre), 400);
    SO::SetFloat(key(CG::datoAjusteContenidoAppAlaPantalla.nombre), GetParam().factor);
    SO::SetFloat(key(CG::diferenciaParaEscalarContenido.nombre), GetParam().difference);
    launch({1280, 400});
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0);
    // 400 is the height with no fit applied.
    EXPECT_FLOAT_EQ(interfaceRoot->rect().size().y, 400);
    test.seconds(0.25);
    EXPECT_TRUE(startUp->ajustarContenido) << "the fit runs again";
    EXPECT_FLOAT_EQ(SO::GetFloat(key(CG::diferenciaParaEscalarContenido.nombre)), 62);
}

// The first four have a factor that is not finite or lies outside 0 to 1. The last three pair a
// good factor with a difference that is not finite or far too large, so one bad value is enough to
// discard both.
INSTANTIATE_TEST_SUITE_P(StartUp, StartUpWithDamagedFit,
                         ::testing::Values(DamagedFit{NAN, 62}, DamagedFit{INFINITY, 62},
                                           DamagedFit{-0.5f, 62}, DamagedFit{1.5f, 62},
                                           DamagedFit{0.25f, NAN}, DamagedFit{0.25f, -INFINITY},
                                           DamagedFit{0.25f, 1e30f}));

TEST_F(StartUp, AFirstLaunchWritesTheDefaults) {
    launch({1280, 720});
    test.seconds(0.3);
    EXPECT_EQ(SO::GetInt(key(CG::aspectration.nombre)), 720);
    EXPECT_EQ(SO::GetInt(key(CG::ColorFondoElegido.nombre)), 1010);
    // The key now holds a plain integer. Read as a colour it counts as absent, so the caller's
    // default comes back.
    EXPECT_EQ(SO::GetColor32(key(CG::ColorFondoElegido.nombre), CG::ColorFondoElegido.ausente),
              CG::colorAusente);
    for (const auto* component : {&CG::ColorFondoElegidoR, &CG::ColorFondoElegidoG, &CG::ColorFondoElegidoB})
        EXPECT_EQ(SO::GetInt(key(component->nombre)), 50) << component->nombre;
    EXPECT_EQ(SO::GetString(key(CG::MayusculaOminuscula.nombre), ""), "Minuscula");
}

TEST_F(StartUp, AChosenColourIsLeftAlone) {
    // This answer is what keeps start-up from writing its default colours over the chosen ones.
    SO::SetString(key(CG::usuarioCambioColorFondopantalla.nombre), "Si");
    SO::SetColor32(key(CG::ColorFondoElegido.nombre), {10, 20, 30, 255});
    SO::SetInt(key(CG::ColorFondoElegidoR.nombre), 10);
    launch({1280, 720});
    test.seconds(0.3);
    EXPECT_EQ(SO::GetColor32(key(CG::ColorFondoElegido.nombre), CG::colorAusente), Color32(10, 20, 30, 255));
    EXPECT_EQ(SO::GetInt(key(CG::ColorFondoElegidoR.nombre)), 10);
    // Nothing was saved for G. It reads 0 and not the default 50, which shows that the defaults
    // were skipped for the components too.
    EXPECT_EQ(SO::GetInt(key(CG::ColorFondoElegidoG.nombre)), 0);
}

TEST_F(StartUp, TheLetterCaseIsDefaultedOnlyWhenItIsShorterThanTwoCharacters) {
    struct Case {
        const char* stored; // nullptr: nothing stored
        const char* after;
    };
    // "ñ" is one character but two bytes in UTF-8, so it is replaced only if the length is counted
    // in characters. "ab" has exactly two and is kept, although it is neither of the known words.
    const Case cases[] = {{nullptr, "Minuscula"},
                          {"", "Minuscula"},
                          {"ñ", "Minuscula"},
                          {"ab", "ab"},
                          {"Mayuscula", "Mayuscula"}};
    for (const Case& c : cases) {
        resetClassWideState();
        TestEngine fresh;
        // The value is saved after the fresh engine exists and before its scene starts, so
        // start-up finds it. The nullptr case saves nothing at all.
        if (c.stored) SO::SetString(key(CG::MayusculaOminuscula.nombre), c.stored);
        fresh.start("Inicio", [](Scene& scene) {
            SceneObject& canvas = makeCanvas(scene);
            auto& logo = canvas.addComponent<CargarAppDespuesDeAnimacionLogo>();
            logo.pantallaCargaEscena = scene.createInterfaceObject("PantallaCarga", &canvas);
            logo.cargando = scene.createInterfaceObject("Porcentaje", &canvas).addComponent<Text>();
            logo.indicadorProgresoCarga = makeImage(scene, canvas, "Barra", {}, {10, 10});
        });
        fresh.seconds(0.3);
        EXPECT_EQ(SO::GetString(key(CG::MayusculaOminuscula.nombre), ""), c.after)
            << (c.stored ? c.stored : "none");
    }
}

class Survivor : public ShellTest {};

TEST_F(Survivor, TheFirstInstanceSurvivesLoadsAndASecondOneIsDestroyed) {
    // These refer to the objects without owning them and turn false when an object is destroyed,
    // so they can be tested after the scene change.
    Ref<SceneObject> first, second, neighbour;
    test.addScene("B", [&](Scene& scene) {
        second = scene.createObject("Sobreviviente");
        second->addComponent<DontDestroyOnLoadManager>();
    });
    test.start("A", [&](Scene& scene) {
        first = scene.createObject("Sobreviviente");
        first->addComponent<DontDestroyOnLoadManager>();
        neighbour = scene.createObject("Vecino");
        neighbour->addComponent<AudioPlayer>();
    });
    EXPECT_EQ(DontDestroyOnLoadManager::Instance.get(), first->getComponent<DontDestroyOnLoadManager>());
    test.engine().loadScene("B");
    // Lets the load take place and the second instance be removed. The neighbour has no survivor
    // component, so it goes away with scene A.
    test.frames(2);
    EXPECT_EQ(test.engine().activeSceneName(), "B");
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(neighbour);
    // The class-wide instance must still be the first one: the second must not have taken its
    // place before it was destroyed.
    EXPECT_EQ(DontDestroyOnLoadManager::Instance.get(), first->getComponent<DontDestroyOnLoadManager>());
}

TEST_F(Survivor, TheObjectsAfterTheSurvivorInItsSceneStillComeUp) {
    // Adds one to a counter owned by the test when it is woken, so the count tells how many of
    // these objects came up.
    struct Counter : Behaviour {
        int* starts;
        explicit Counter(int* s) : starts(s) {}
        void awake() override { ++*starts; }
    };
    int created = 0;
    test.start("A", [&](Scene& scene) {
        // The survivor is created first, so that keeping it across loads happens before its
        // neighbours are woken. If that made the engine pass over either of the two, the count
        // would be 1 and not 2.
        scene.createObject("Sobreviviente").addComponent<DontDestroyOnLoadManager>();
        scene.createObject("Vecino").addComponent<Counter>(&created);
        scene.createObject("Otro").addComponent<Counter>(&created);
    });
    test.frames(1);
    EXPECT_EQ(created, 2);
}

class ScreenFit : public ShellTest {};

TEST_F(ScreenFit, ASceneInterfaceTakesTheStoredFactor) {
    struct Case {
        bool stored;
        float factor;
    };
    // A usable factor, nothing saved, one that is not a number and one above 1. Only the first is
    // taken as it is; the other three end at 0.
    for (const Case c : {Case{true, 0.37f}, Case{false, 0}, Case{true, NAN}, Case{true, 3}}) {
        resetClassWideState();
        TestEngine fresh;
        if (c.stored) SO::SetFloat(key(CG::datoAjusteContenidoAppAlaPantalla.nombre), c.factor);
        InterfaceScaler* scaler = nullptr;
        fresh.start("Menu", [&](Scene& scene) {
            // The scaler starts at 0.8, a value no case expects, so a result of 0 was set by the
            // component and is not a left-over.
            SceneObject& canvas = makeCanvas(scene, {1280, 720}, 0.8f);
            canvas.addComponent<AdaptaContenidoCanvasAresolucionDePantalla>();
            scaler = canvas.getComponent<InterfaceScaler>();
        });
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), std::isfinite(c.factor) && c.factor <= 1 ? c.factor : 0)
            << c.factor;
    }
}

} // namespace
