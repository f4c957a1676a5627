/*
 * Plays the real runner scene frame by frame and checks its rules: starting, jumping, scoring,
 * speeding up, losing and pausing. Each test starts the scene anew, lets the parrot land, then
 * presses keys, moves the parrot or writes the control's fields, and reads the outcome from the
 * physics, the texts on screen and the store. The score and the lost flag are static members of
 * PericoControl, not of one parrot. Values the scene reads at its start, such as stars and the
 * record, must be stored before it starts.
 */
#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Juegos/JuegoPerico/Generador.h"
#include "Scripts/Juegos/JuegoPerico/PericoControl.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "platform/input/Input.h"
#include "tests/shell/ShellTest.h"

using namespace perico;
using namespace perico::test;

namespace {

// The real runner scene over a fresh run of the app.
class RunnerGame : public ShellTest {
  protected:
    static constexpr const char* starKey = "EstrellasJuegoPerico"; // the scene's claveEstrellaJuego

    explicit RunnerGame(int storedStars = 0) {
        // Stored before the scene starts, because it is the start that looks at the count. Zero
        // leaves the key unwritten.
        if (storedStars > 0) SO::SetInt(starKey, storedStars);
        SceneCatalog::addAll(test.engine().sceneLoader());
        test.engine().startWith("PericoGame");
        test.seconds(0.5); // the parrot has landed on the starting ground
    }

    SceneObject& object(const std::string& path) {
        SceneObject* found = test.engine().find(path);
        // Throwing ends the test with the path in the message, where a null pointer would crash
        // the run at the first use.
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }
    SceneObject& parrot() { return object("Perico"); }
    PericoControl& control() { return *parrot().getComponent<PericoControl>(); }
    RigidBody2D& body() { return *parrot().getComponent<RigidBody2D>(); }
    AudioPlayer& music() { return *object("SonidoCorre").getComponent<AudioPlayer>(); }
    // Holds the key for a single frame and releases it without running another. Tests that press
    // twice run frames in between, so that the release is seen and the second press counts as a
    // new one.
    void press() {
        test.engine().system<Input>()->pressKey(Key::UpArrow);
        test.frames(1);
        test.engine().system<Input>()->releaseKey(Key::UpArrow);
    }
    std::string shownScore() { return object("MarcadorPuntos/Puntos/Texto").getComponent<Text>()->text(); }
    int copies() {
        int found = 0;
        // Adds one for each root whose name carries the mark of an instantiated copy, so blocks
        // and items are counted together.
        test.engine().forEachRoot(
            [&](SceneObject& root) { found += root.name().find("(Clone)") != std::string::npos; });
        return found;
    }
};

TEST_F(RunnerGame, TheFirstLandingShowsZeroStayingCountsNothingAndTheFirstPressOnlyStartsTheRun) {
    EXPECT_EQ(PericoControl::incrementadorPuntaje, 0);
    EXPECT_EQ(shownScore(), "0");
    test.seconds(1);
    EXPECT_EQ(PericoControl::incrementadorPuntaje, 0) << "standing on one block counts once";
    // Landing has already happened, so this press finds the parrot on the ground and could jump;
    // it must only set the run going, and the vertical speed stays near zero.
    press();
    EXPECT_TRUE(control().corre);
    EXPECT_LT(std::abs(body().velocity().y), 0.5f) << "the first press does not jump";
    test.seconds(0.2);
    EXPECT_NEAR(body().velocity().x, control().velox, 1e-3f);
}

TEST_F(RunnerGame, OneJumpFromTheGroundAndOneMoreInTheAirThenNone) {
    press(); // starts the run
    test.frames(2);
    press();
    // The margin of 0.6 leaves room for what gravity takes off in the frame of the press itself.
    EXPECT_NEAR(body().velocity().y, control().fuerzaSalto, 0.6f);
    test.seconds(0.25);
    EXPECT_FALSE(control().enElSuelo);
    // True means that the air jump is still to be had; using it turns the flag false until then
    // unused.
    EXPECT_TRUE(control().saltoDoble);
    press();
    EXPECT_NEAR(body().velocity().y, control().fuerzaSalto, 0.6f) << "the air jump";
    EXPECT_FALSE(control().saltoDoble);
    test.seconds(0.2);
    float before = body().velocity().y;
    press();
    // Without a jump gravity alone acts, so the speed must have dropped within the frame. A third
    // jump would have set it back to about fuerzaSalto.
    EXPECT_LT(body().velocity().y, before) << "no third jump";
}

TEST_F(RunnerGame, AnItemScoresFiveAndGoesAndTheNextLandingShowsIt) {
    SceneObject* original = nullptr;
    // Any item will do as the model, and the loop keeps the last one found. The copy is switched
    // on before use because the search also takes in inactive objects.
    for (SceneObject* item : test.engine().findAll("Item", true))
        original = item;
    ASSERT_NE(original, nullptr);
    SceneObject& item = test.engine().instantiate(*original);
    item.setActive(true);
    // Placing the copy on the parrot makes them touch without having to run to it.
    item.transform().setPosition(parrot().transform().position());
    test.frames(3);
    EXPECT_EQ(PericoControl::incrementadorPuntaje, 5);
    EXPECT_EQ(copies(), 0) << "the item is gone";
    // The item has already added its 5, but the text is only rewritten on landing. The landing
    // below adds 1 of its own, and the text goes from 0 straight to 6.
    EXPECT_EQ(shownScore(), "0");
    press(); // start
    test.frames(2);
    press(); // a jump over the seam to the next piece of ground
    test.seconds(0.9);
    EXPECT_EQ(shownScore(), "6");
}

TEST_F(RunnerGame, TwoFingersNeverStartTheRunNorJump) {
    Input& input = *test.engine().system<Input>();
    input.touchBegan(1, {100, 100});
    input.touchBegan(2, {900, 100});
    test.frames(2);
    EXPECT_FALSE(control().corre);
    // Both fingers are lifted and two frames pass before the third touch, so that it counts as a
    // single finger.
    input.touchEnded(1, {100, 100});
    input.touchEnded(2, {900, 100});
    test.frames(2);
    input.touchBegan(3, {500, 300});
    test.frames(1);
    EXPECT_TRUE(control().corre) << "one finger starts it";
}

// A score to set and the number of speed steps it must bring about.
struct SpeedCase {
    const char* name;
    int score;
    int steps; // speed steps taken, one a frame
};

// Lets the test framework print a case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const SpeedCase& c) {
    return out << c.name;
}

class SpeedSteps : public RunnerGame, public ::testing::WithParamInterface<SpeedCase> {};

// The field playSoloUnaVez holds the score to beat for the next step. It starts at 5 and goes up
// by 5 with each step, and the score must be above it, not equal. With 11 points, 11 > 5 takes a
// step, 11 > 10 takes another and 11 > 15 stops; with 15 points the third comparison fails too, so
// both cases take two steps.
TEST_P(SpeedSteps, EveryFivePointsTheSpeedAndTheMusicPitchRiseOneStepAFrame) {
    const SpeedCase& c = GetParam();
    const float speed = control().velox;
    // The sound mode is read from the running scene, not chosen here, so the test must hold for
    // either direction: odd modes expect a negative pitch.
    const float sign = control().funcionSonidoAleatoria % 2 == 1 ? -1.0f : 1.0f;
    PericoControl::incrementadorPuntaje = c.score;
    for (int frame = 1; frame <= 3; ++frame) {
        test.frames(1);
        // One step a frame until the score allows no more: with two steps due, frames 1, 2 and 3
        // expect 1, 2 and 2.
        int taken = std::min(frame, c.steps);
        EXPECT_NEAR(control().velox, speed + 0.2f * static_cast<float>(taken), 1e-4f) << "frame " << frame;
        EXPECT_EQ(control().playSoloUnaVez, 5 + 5 * taken);
        if (taken > 0) {
            // The pitch follows the threshold just beaten, divided by 50: 5 gives 0.1 after the
            // first step and 10 gives 0.2 after the second.
            EXPECT_NEAR(music().pitch(), sign * static_cast<float>(5 * taken) / 50, 1e-5f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, SpeedSteps,
                         ::testing::Values(SpeedCase{"Five", 5, 0}, SpeedCase{"Six", 6, 1},
                                           SpeedCase{"Eleven", 11, 2}, SpeedCase{"Fifteen", 15, 2}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class StarKey : public RunnerGame, public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    // The framework sets the parameter before it builds the fixture, so it can already be read
    // here and passed on to be stored ahead of the scene's start.
    StarKey() : RunnerGame(GetParam().first) {}
};

// The limit is inclusive: 19 stays as it is, while 20 and 31 both go back to 0.
TEST_P(StarKey, TheStartClearsTheStarCountOnceItHasReachedTwenty) {
    EXPECT_EQ(control().claveEstrellaJuego, starKey);
    EXPECT_EQ(SO::GetInt(starKey), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Counts, StarKey,
                         ::testing::Values(std::pair{19, 19}, std::pair{20, 0}, std::pair{31, 0}));

TEST_F(RunnerGame, TheBackwardMusicModesTurnTheJumpSoundBackwardsToo) {
    // No point has been scored yet, so no speed step has touched the music's pitch.
    float jumpPitch = parrot().getComponent<AudioPlayer>()->pitch();
    bool backward = control().funcionSonidoAleatoria == 1 || control().funcionSonidoAleatoria == 3;
    EXPECT_FLOAT_EQ(jumpPitch, backward ? -music().pitch() : 1.0f);
}

// The best score stored before the game, the score at the fall, and the record expected
// afterwards, which is the larger of the two.
struct RecordCase {
    const char* name;
    int stored;
    int score;
    int record;
};

std::ostream& operator<<(std::ostream& out, const RecordCase& c) {
    return out << c.name;
}

class FallCase : public RunnerGame, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(FallCase, FallingIntoTheDestroyerEndsTheGameStopsTheGeneratorsAndKeepsTheBest) {
    const RecordCase& c = GetParam();
    const std::string recordKey(CG::PuntajeJuegoPerico.nombre);
    SO::SetInt(recordKey, c.stored);
    // The fixture's constructor has already started the scene with no record from this case, so it
    // is started once more after storing it.
    test.engine().startWith("PericoGame"); // the record stored before the game, as in a run
    test.seconds(0.5);
    press();
    test.seconds(1.5);
    ASSERT_GT(copies(), 0) << "the generators made blocks";
    PericoControl::incrementadorPuntaje = c.score;
    // Out of reach of every score used here. Otherwise the 9 points of the "Better" case would
    // beat the starting threshold of 5 and set off a speed step.
    control().playSoloUnaVez = 1000;
    Vec3 at = parrot().transform().position();
    // Only the height changes, which drops the parrot below the ground and into the destroyer
    // without waiting for a real fall.
    parrot().transform().setPosition({at.x, -8, at.z});
    test.frames(3);
    EXPECT_EQ(PericoControl::perdio, 1);
    EXPECT_NE(test.engine().find("ScreenGameOver"), nullptr);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(SO::GetInt(recordKey), c.record);
    EXPECT_EQ(object("FilaRecord/Numero/Texto").getComponent<Text>()->text(), std::to_string(c.record));
    EXPECT_EQ(object("FilaPuntos/Numero/Texto").getComponent<Text>()->text(), std::to_string(c.score));
    // Only a better record is cheered, on the title and aloud.
    const bool better = c.score > c.stored;
    EXPECT_EQ(object("ScreenGameOver/Tarjeta/Titulo/Texto").getComponent<Text>()->text(),
              better ? OtrosSonidos::nuevoRecord : "¡Fin del juego!");
    SceneObject* cheer = test.engine().find("VozNuevoRecord");
    // A tie is not a better record: 4 against a stored 4 leaves the usual title and no voice.
    EXPECT_EQ(cheer != nullptr, better);
    if (cheer) {
        test.frames(2);
        AudioPlayer& voice = *cheer->getComponentInChildren<AudioPlayer>();
        EXPECT_TRUE(voice.isPlaying());
        EXPECT_EQ(voice.clip()->name(), OtrosSonidos::nuevoRecord);
    }
    int made = copies();
    test.seconds(8);
    // The count may go down, since blocks already made can still be removed; only a rise would
    // mean that a new one was made.
    EXPECT_LE(copies(), made) << "no block is made after the game is over";
    // The count alone could miss a call that is still waiting its turn, so each generator is also
    // asked whether one is pending.
    for (const char* name : {"GeneradorBloquesAbajo", "GeneradorItemArriba"})
        EXPECT_FALSE(object(name).getComponent<Generador>()->isInvoking("GeneraBloques")) << name;
}

INSTANTIATE_TEST_SUITE_P(Records, FallCase,
                         ::testing::Values(RecordCase{"Tie", 4, 4, 4}, RecordCase{"Better", 4, 9, 9},
                                           RecordCase{"Worse", 12, 3, 12}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Over, the game has nothing to pause: the back key leaves for the games menu, as
// the results' own button does, and the options menu's button is out of the way.
TEST_F(RunnerGame, OnTheResultsScreenTheBackKeyGoesToTheGamesMenu) {
    press();
    test.seconds(1);
    Vec3 at = parrot().transform().position();
    parrot().transform().setPosition({at.x, -8, at.z});
    test.frames(3);
    ASSERT_NE(test.engine().find("ScreenGameOver"), nullptr);
    EXPECT_EQ(test.engine().find("BotonAjustes"), nullptr) << "no pause over a game that is over";
    test.engine().system<Input>()->pressKey(Key::Escape);
    test.frames(1);
    test.engine().system<Input>()->releaseKey(Key::Escape);
    EXPECT_EQ(test.engine().find("PantallaBotones"), nullptr) << "no \"Pausa\" over the results";
    // Leaves time for the change of scene to finish before its name is read.
    test.seconds(3);
    EXPECT_EQ(test.engine().activeSceneName(), NombresDeEscenas::MenuJuegos);
}

TEST_F(RunnerGame, WhileTheMenuIsOpenNothingJumpsOrStartsAndClosingItResumes) {
    auto& menu = *object("BotonAjustes").getComponent<ApareceDesapareceAjustesPlanetas>();
    // The same call opens the menu and closes it, so the tests use it in pairs.
    menu.funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();
    test.frames(2);
    press();
    EXPECT_FALSE(control().corre);
    EXPECT_TRUE(control().juegoEnPausa);
    menu.funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();
    test.frames(2);
    EXPECT_FALSE(control().juegoEnPausa);
    EXPECT_FLOAT_EQ(body().gravityScale(), PericoControl::gravedad);
    float waiting = parrot().transform().position().x;
    // The press made while the menu was open must be lost, not kept for later: two seconds after
    // closing, the parrot still has not moved.
    test.seconds(2);
    EXPECT_NEAR(parrot().transform().position().x, waiting, 0.01f) << "it waits for the first press";
    press();
    EXPECT_TRUE(control().corre);
}

// The pause signal lasts 0.2 s; the menu stays open far longer, and nothing may
// come out of the generators meanwhile (the copies would pile up on one spot).
TEST_F(RunnerGame, WhileTheMenuIsOpenTheGeneratorsMakeNothingAndClosingItResumesThem) {
    press();
    test.seconds(3);
    auto& menu = *object("BotonAjustes").getComponent<ApareceDesapareceAjustesPlanetas>();
    menu.funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();
    test.frames(1);
    // Taken one frame after opening, when the pause has reached the generators, so that a block
    // made in the opening frame itself does not count against them.
    const int before = copies();
    test.seconds(12);
    // Equality also means that no existing copy is removed during the pause.
    EXPECT_EQ(copies(), before) << "blocks and items while paused";
    menu.funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();
    test.seconds(4);
    EXPECT_GT(copies(), before) << "they come again once the menu is closed";
}

TEST_F(RunnerGame, APauseMidRunFreezesTheParrotAndResumesItsSpeedAndFall) {
    press();
    test.frames(2);
    press(); // a jump
    test.frames(5);
    auto& menu = *object("BotonAjustes").getComponent<ApareceDesapareceAjustesPlanetas>();
    menu.funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();
    test.frames(1);
    // The vertical speed put aside when the pause began. Five frames after the jump the parrot is
    // still on its way up, so it must be positive.
    float rising = control().velocidadYPausaPericoRun;
    EXPECT_GT(rising, 0);
    Vec3 frozen = parrot().transform().position();
    test.seconds(1);
    EXPECT_NEAR(parrot().transform().position().x, frozen.x, 1e-3f);
    EXPECT_NEAR(parrot().transform().position().y, frozen.y, 1e-3f);
    menu.funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();
    test.frames(1);
    EXPECT_NEAR(body().velocity().x, control().velox, 1e-3f);
    // The parrot was rising when it froze, so a frame after closing it may not be lower than
    // before, within 0.01.
    EXPECT_GT(parrot().transform().position().y, frozen.y - 0.01f);
}

} // namespace
