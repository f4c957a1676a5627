/*
 * Runs the app's own table scenes and their menu by scene name, finding objects by path and
 * working them by clicks, keyboard keys or direct activation. The fixture registers the scenes,
 * and open starts one and runs past its loading cover. Saved values that shape a scene, such as a
 * finished tutorial or the stars, are written before it is opened. A missing object throws, which
 * ends that test with a message naming the path.
 */
#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scenes/SceneCatalog.h"
#include "Scenes/Tablas/TablasMenuScene.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/MateMatica/ActivaAyudaTocandoLapis.h"
#include "Scripts/MateMatica/PreguntaTable.h"
#include "Scripts/MateMatica/TouchAnswerNumber.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/RectTransform.h"
#include "platform/input/Input.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace perico;
using namespace perico::test;

namespace {

// The app's scenes over a fresh run, with the shared state as a fresh run has it.
class TableScenes : public ::testing::Test {
  protected:
    // This only registers the scenes; a test starts one with open. `test` is declared last in the
    // class, yet it is built before this body runs.
    TableScenes() { SceneCatalog::addAll(test.engine().sceneLoader()); }

    void open(const std::string& scene) {
        test.engine().startWith(scene);
        test.seconds(3); // past the scene-load cover
    }

    // Finds active objects only. For one that is still hidden, such as the finish screen, a test
    // has to use findAll with true.
    SceneObject& object(const std::string& path) {
        SceneObject* found = test.engine().find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }
    Button& button(const std::string& path) { return *object(path).getComponent<Button>(); }
    std::string answer() { return object("CajaRespuesta").getComponentInChildren<Text>()->text(); }

    // One frame runs with the key down so the scene can see it, and one after the release so that
    // the next press counts as a new one.
    void key(Key pressed) {
        Input& input = *test.engine().system<Input>();
        input.pressKey(pressed);
        test.frames(1);
        input.releaseKey(pressed);
        test.frames(1);
    }

    bool waitInteractable(const std::string& path) {
        for (int frame = 0; frame < 600; ++frame) {
            // The path is looked up again each frame, so an object that disappears meanwhile
            // throws instead of leaving an old reference.
            if (button(path).interactable()) return true;
            test.frames(1);
        }
        return false;
    }

    TestEngine test;
};

TEST_F(TableScenes, EveryTableAsksItsFirstQuestionWithoutAnError) {
    for (const TablaDeMultiplicar& table : SceneCatalog::course().tablas().tablas()) {
        SCOPED_TRACE(table.escena());
        open(table.escena());
        button("ButtonLapiz").click();
        button("ButtonPerico").click();
        ASSERT_TRUE(waitInteractable("ButtonTeclaNumero (1)"));
        const PreguntaTable& quiz = *object("ButtonPerico").getComponent<PreguntaTable>();
        // Checks the built scene against the course content, so a scene wired with another table's
        // number or answers fails here.
        EXPECT_EQ(quiz.NumeroDeTabla, table.numero());
        EXPECT_EQ(quiz.Answer, table.respuestas());
        // The number asked has dropped into the sum, below the row.
        EXPECT_LE(object("NumerosMultiplicados/Numero (1)").rect().anchoredPosition().y, -180);
        EXPECT_EQ(loggedErrors(test.platform().log()), 0);
    }
}

TEST_F(TableScenes, DigitsEnterAndBackspaceWorkTheKeysOnlyWhileATouchCould) {
    // The first-use tutorial done: while it guides, it locks the keys it does not show.
    SaveOpenPlayerData::SetInt(SceneTutorials::claveTablaDelDos, 9);
    open("TablaDel 2");
    key(Key::Digit4);
    EXPECT_EQ(answer(), "") << "the keys wait for the parrot";
    button("ButtonPerico").click();
    ASSERT_TRUE(waitInteractable("ButtonTeclaNumero (1)"));
    key(Key::Digit3);
    key(Key::Digit1);
    EXPECT_EQ(answer(), "31");
    // A single Backspace empties the whole answer, "31", and does not take off just the last
    // digit.
    key(Key::Backspace);
    EXPECT_EQ(answer(), "");
    key(Key::Digit2);
    key(Key::Enter);
    const PreguntaTable& quiz = *object("ButtonPerico").getComponent<PreguntaTable>();
    EXPECT_EQ(quiz.CambiaComprobadorDeRespuesta, 2) << "2 x 1 = 2 answered from the keyboard";
    // The right answer stays written during the praise, so an accepted 5 would show up as "25".
    key(Key::Digit5);
    EXPECT_EQ(answer(), "2") << "keys are off while the parrot praises and asks";
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

struct ScreenRect {
    Vec2 min, max;
    bool inside(Vec2 screen) const {
        return min.x >= 0 && min.y >= 0 && max.x <= screen.x && max.y <= screen.y;
    }
    // Strict comparisons: rectangles that only share an edge, such as 0 to 10 and 10 to 20, do not
    // overlap. `inside` does accept a part that touches the screen's border.
    bool overlaps(const ScreenRect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

// Most phones are wider than 16:9: the interface keeps its width and loses height.
TEST_F(TableScenes, OnATwentyByNineScreenEveryPartIsOnScreenAndTheCornerButtonsClearTheBoard) {
    // Set before the scene opens, so that its layout is made for this size.
    test.engine().setScreenSize({2400, 1080});
    open("TablaDel 10");
    auto rectOf = [&](const std::string& name) {
        Vec2 corners[4];
        object(name).rect().worldCorners(corners);
        // Two opposite corners serve as minimum and maximum, which holds only for parts that are
        // not rotated.
        return ScreenRect{corners[0], corners[2]};
    };
    const Vec2 screen = test.engine().screenSize();
    std::vector<std::string> parts{"ButtonIgual", "ButtonBorrador", "ButtonLapiz",  "ButtonPerico",
                                   "ButtonAtras", "BotonAjustes",   "PizarraTabla", "Perico"};
    for (int digit = 0; digit < 10; ++digit)
        parts.push_back("ButtonTeclaNumero (" + std::to_string(digit) + ")");
    for (int n = 1; n <= 10; ++n)
        parts.push_back("Numero (" + std::to_string(n) + ")");
    for (const std::string& part : parts)
        EXPECT_TRUE(rectOf(part).inside(screen)) << part;
    for (const char* corner : {"ButtonAtras", "BotonAjustes"}) {
        EXPECT_FALSE(rectOf(corner).overlaps(rectOf("PizarraTabla"))) << corner;
        EXPECT_FALSE(rectOf(corner).overlaps(rectOf("ButtonPerico"))) << corner;
    }
}

// Before the lessons' guided help has begun (it gates the lesson menus' steps) the
// tables menu still reopens at the table just played.
TEST_F(TableScenes, TheMenuReopensAtTheTableJustPlayed) {
    ASSERT_EQ(SaveOpenPlayerData::GetInt(std::string(ClavesGuardado::AyudaMenuPlanetaNeptuno.nombre)), 0);
    SaveOpenPlayerData::SetInt(SceneTutorials::claveMenuTablas, 9); // its own help done: it shows table 2
    // Steps count from 0, so the table of 7 is step 6, the value expected again once the menu has
    // been reopened.
    SaveOpenPlayerData::SetInt(TablasMenuScene::stepKey, 6);        // the child stepped to the table of 7
    open("Menu Tablas");
    button("ButtonTabla7").click();
    test.seconds(3);
    ASSERT_EQ(test.engine().activeSceneName(), "TablaDel 7");
    open("Menu Tablas");
    auto* mover = object("ScrollMenuTablas").getComponent<MoveNivelesLeccionesDelPlaneta>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->contadorPasos, 6);
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

// As a lesson's finish screen: the cheer, then the parrot says "¡Muy bien!".
TEST_F(TableScenes, TheFinishScreenSaysMuyBienAfterItsCheer) {
    open("TablaDel 3");
    // The screen is hidden until a table ends, so the search has to include inactive objects;
    // at(0) throws if there is none.
    SceneObject& screen = *test.engine().findAll("ScreenFinishTabla", true).at(0);
    auto* said = screen.getComponentInChildren<InstruccionHablada>(true);
    ASSERT_NE(said, nullptr);
    AudioPlayer& voice = *said->sceneObject().getComponent<AudioPlayer>();
    // Switched on directly, which spares the twenty answers that normally lead here.
    screen.setActive(true);
    test.seconds(0.3);
    EXPECT_FALSE(voice.isPlaying()) << "the cheer sounds first";
    // Waits at most 120 frames and stops at the first one in which the voice plays, so the clip is
    // read while it sounds.
    for (int frame = 0; frame < 120 && !voice.isPlaying(); ++frame)
        test.frames(1);
    ASSERT_TRUE(voice.isPlaying());
    EXPECT_EQ(voice.clip()->name(), OtrosSonidos::muyBien);
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

TEST_F(TableScenes, TheMenuShowsTheStarsEarnedAndOpensEachTable) {
    // Stored before the menu opens, so that the count is there when the menu builds its text.
    SaveOpenPlayerData::SetInt(std::string(ClavesGuardado::EstrellasGanadas.nombre), 9);
    open("Menu Tablas");
    EXPECT_EQ(object("CuentaEstrellas").getComponentInChildren<Text>()->text(), "9");
    for (int n = 1; n <= 10; ++n)
        EXPECT_NE(test.engine().find("ButtonTabla" + std::to_string(n)), nullptr) << n;
    button("ButtonTabla1").click();
    test.seconds(3);
    EXPECT_EQ(test.engine().activeSceneName(), "TablaDel 1");
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

} // namespace
