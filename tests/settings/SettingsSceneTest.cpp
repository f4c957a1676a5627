/*
 * Runs the app's own settings scene from the catalogue and taps its objects, found by name. `open`
 * writes the page to start on into the store and then starts the scene, and the tests compare the
 * store, the camera's background, the check marks and the scrolling strip with what was tapped.
 * The store outlives a restart within a test, so a later `open` still sees the earlier choices.
 * Most tests end by checking that the run logged no errors.
 */
#include "Scenes/Ajustes/AjustesScene.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/SettingsPage.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "tests/settings/SettingsFixture.h"
#include "tests/support/Contrast.h"
#include "tests/support/LoggedErrors.h"

#include <algorithm>
#include <stdexcept>

using namespace perico;
using namespace perico::test;

namespace {

// The app's settings scene over a fresh run, opened on one of its pages.
class SettingsScene : public SettingsFixture {
  protected:
    SettingsScene() { SceneCatalog::addAll(test.engine().sceneLoader()); }

    void open(int page = 0) {
        // The scene takes its first page from the store, so the key is written before the start. A
        // test may call this several times to move to another page.
        SO::SetInt(AjustesScene::stepKey, page);
        SO::SetInt(key(CG::AyudaMenuPlanetaNeptuno.nombre), 1);
        test.engine().startWith(AjustesScene::name);
        test.seconds(1);
    }

    SceneObject& object(const std::string& path) {
        SceneObject* found = test.engine().find(path);
        // A wrong or inactive name ends the test with the path in the message, where a null
        // pointer would crash the whole run.
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }

    Color background() { return object("Main Camera").getComponent<Camera>()->backgroundColor(); }
    Vec3 orbiting() { return object("PlanetaOrbita (4)").transform().position(); }
    bool stripLocked() {
        SceneObject& strip = object("ScrollAjustes");
        // Locked means that both components are off; one alone does not count.
        return !strip.getComponent<ScrollView>()->enabled() &&
               !strip.getComponent<MoveNivelesLeccionesDelPlaneta>()->enabled();
    }
};

TEST_F(SettingsScene, APresetColourIsStoredAndSeenAtOnceBehindTheSettings) {
    open();
    tap(object("ColorBosque"));
    EXPECT_EQ(storedColour(), Color32(27, 94, 32, 255));
    EXPECT_EQ(stored("usuarioCambioColorFondopantalla"), "Si");
    // The expected colour goes through the same `toColor` conversion, so the floats can be
    // compared exactly.
    EXPECT_TRUE(background() == Color32(27, 94, 32, 255).toColor());
    EXPECT_TRUE(object("MuestraColor").getComponent<Image>()->color() == Color32(27, 94, 32, 255).toColor());
    tap(object("ColorDeSiempre"));
    // Going back to the default writes a value of its own, `colorAusente`, over the green.
    EXPECT_EQ(storedColour(), CG::colorAusente);
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

TEST_F(SettingsScene, MyColourOpensTheSlidersOnTheCurrentColourAndReadyClosesThem) {
    SO::SetColor32(key(CG::ColorFondoElegido.nombre), {120, 40, 200, 255});
    open();
    tap(object("ButtonMiColor"));
    // Just past the second that the opening button takes to hand over to the closing one.
    test.seconds(1.1);
    EXPECT_TRUE(stripLocked());
    EXPECT_EQ(object("SliderRojo").getComponent<Slider>()->value(), 120);
    EXPECT_EQ(object("SliderAzul").getComponent<Slider>()->value(), 200);
    SceneObject& green = object("SliderVerde");
    // The middle of a scale from 0 to 255 is 127.5, which is rounded to 128. Red and blue keep
    // their 120 and 200, so moving one slider does not disturb the other two.
    ui().pointerDown(1, centreOf(green));
    test.frames(1);
    ui().pointerUp(1, centreOf(green));
    test.frames(1);
    EXPECT_EQ(storedColour(), Color32(120, 128, 200, 255)) << "a touch in the slider's middle";
    EXPECT_TRUE(background() == Color32(120, 128, 200, 255).toColor());

    tap(object("ButtonListoColor"));
    test.seconds(1.1);
    EXPECT_FALSE(stripLocked());
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

TEST_F(SettingsScene, TheChoicesOfEveryPageAreStoredAndTheBackgroundChoiceStopsThePlanetsLive) {
    struct Choice {
        int page;
        const char* button;
        const char* key;
        const char* value;
    };
    const Choice choices[] = {
        {1, "ButtonMayusculas", "MayusculaOminuscula", "Mayuscula"},
        {2, "ButtonLetraCursiva", "FontStyle", "Italic"},
        {3, "ButtonFondoQuieto", "DynamicStaticBackground", "Static"},
        {4, "ToggleVocesGrabadas", "UseRecordedAudio", "Yes"},
    };
    // The scene is started again for each choice, and what the earlier rounds stored stays. That
    // is why the "Static" of the third round still holds after the fourth.
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.button);
        open(c.page);
        tap(object(c.button));
        EXPECT_EQ(stored(c.key), c.value);
        EXPECT_TRUE(object(std::string(c.button) + "/Cara/Checkmark").activeSelf());
    }
    test.seconds(0.2);
    // With the quiet background stored, half a second must not move the planet at all, so the two
    // positions are compared for equality.
    const Vec3 still = orbiting();
    test.seconds(0.5);
    EXPECT_EQ(orbiting(), still);
    open(3);
    // Once movement is chosen, the planet must have left the place where it stood still.
    tap(object("ButtonFondoMovimiento"));
    test.seconds(0.3);
    EXPECT_NE(orbiting(), still);
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

TEST_F(SettingsScene, EveryTapSoundsOnceAndTheVoicesSwitchShowsBothStates) {
    recordEvents();
    struct Tap {
        int page;
        const char* button;
    };
    for (const Tap t : {Tap{0, "ColorBosque"}, Tap{0, "ButtonMiColor"}, Tap{1, "ButtonMayusculas"},
                        Tap{4, "ToggleVocesGrabadas"}}) {
        SCOPED_TRACE(t.button);
        open(t.page);
        // Taken after the scene has opened, so its own starting sounds are left out. The count
        // below begins at `before.size()` and sees only what was recorded since.
        const auto before = events("sound", "clip");
        tap(object(t.button));
        // Two more frames give a second, late sound the time to show up in the count.
        test.frames(2);
        const auto after = events("sound", "clip");
        EXPECT_EQ(
            std::count(after.begin() + static_cast<std::ptrdiff_t>(before.size()), after.end(), "boton"), 1);
    }
    // The last round tapped this switch on, and its page is still open for the checks that follow.
    EXPECT_EQ(stored("UseRecordedAudio"), "Yes");
    // Off is an unlit star with no lit one over it; on lights it.
    SceneObject& off = object("ToggleVocesGrabadas/Cara/CheckmarkApagado");
    EXPECT_TRUE(off.activeInHierarchy());
    SceneObject& on = object("ToggleVocesGrabadas/Cara/Checkmark");
    tap(object("ToggleVocesGrabadas"));
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeInHierarchy());
    EXPECT_EQ(stored("UseRecordedAudio"), "Null");
}

// The title and the yellow instructions stand on the background: on a light
// colour of the user's they take a dark ink, and keep theirs on the default one.
TEST_F(SettingsScene, TextsOnTheBackgroundStayReadableWhateverColourIsChosen) {
    struct Case {
        Color32 chosen;
        bool keepsItsYellow;
    };
    // The light yellow-green would swallow a yellow title, so the ink has to change; the default
    // and the dark blue leave the yellow readable.
    for (const Case c :
         {Case{{217, 217, 89, 255}, false}, Case{CG::colorAusente, true}, Case{{20, 20, 60, 255}, true}}) {
        SCOPED_TRACE(std::to_string(c.chosen.r) + "," + std::to_string(c.chosen.g) + "," +
                     std::to_string(c.chosen.b));
        // Stored before the scene starts, so that the scene comes up with this background.
        SO::SetColor32(key(CG::ColorFondoElegido.nombre), c.chosen);
        test.engine().startWith("WELCOME");
        test.seconds(1);
        const Text& title = *object("Titulo").getComponentInChildren<Text>();
        // A ratio of 3 to 1 is the least that WCAG asks for large text.
        EXPECT_GE(contrast(title.color(), background()), 3.0) << "large text";
        EXPECT_EQ(title.color() == kit::colors::sun, c.keepsItsYellow);
    }
    // Chosen live in the settings, the background changes under the title at once.
    open();
    const Text& heading = *object("TituloAjustes").getComponentInChildren<Text>();
    EXPECT_TRUE(heading.color() == kit::colors::sun) << "it stands on its own dark card";
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

// A page's neighbours peek in at the side where the pages stand below the back
// button, and keep off a short screen, where they would lie under it; the strip
// rests on its page through a resize.
TEST_F(SettingsScene, ThePagesAreSpacedByTheScreenAndStayOnTheirStepThroughAResize) {
    struct Case {
        Vec2 screen;
        float spacing; // 1280 x 720 units show 140 of each neighbour; 1280 x 576 none
    };
    // On 1280 x 960 units the pages grow by 960 / 720, and a neighbour peeks into what
    // is left at the side, a margin away.
    const float grown = SettingsPage::cardSize.x * 960 / 720 + 12;
    test.engine().setScreenSize({1280, 720});
    open(2);
    // The screens are measured in units 1280 wide. 2400 x 1080 has a scale of 2400 / 1280 = 1.875,
    // so it is 1080 / 1.875 = 576 units high; 1024 x 768 has 0.8 and is 960 high. The last case
    // returns to the first size, so the spacing must also shrink back.
    for (const Case c : {Case{{2400, 1080}, 1052}, Case{{1024, 768}, grown}, Case{{1280, 720}, 900}}) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        test.engine().setScreenSize(c.screen);
        test.frames(2);
        SceneObject& content = *object("ScrollAjustes").getComponent<ScrollView>()->content();
        // The strip rests on page 2, so its content stands two spacings to the left: with 900 that
        // is -1800, and its width is 7 * 900 = 6300. If only the spacing changed, the strip would
        // stop between two pages.
        EXPECT_FLOAT_EQ(content.rect().anchoredPosition().x, -2 * c.spacing);
        EXPECT_FLOAT_EQ(content.rect().size().x, 7 * c.spacing);
        // The step of the mover has to follow the spacing too, or the next swipe would miss its
        // page.
        EXPECT_FLOAT_EQ(
            object("ScrollAjustes").getComponent<MoveNivelesLeccionesDelPlaneta>()->pasosMoverMenu[1],
            -c.spacing);
    }
}

} // namespace
