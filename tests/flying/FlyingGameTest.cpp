/*
 * Plays the flying scene inside the test process and checks its sky, countdown, flapping, hunger,
 * scoring, record and pause. The fixture opens the scene and steps time by hand; the tests then
 * feed input, or move food and obstacles to the parrot, and read the result from the scene objects
 * and from the player's class-wide flags. Whatever the scene must find at its start, such as the
 * clock, the hour mode or a stored record, is set before it is opened. Most game rules are checked
 * only after the countdown has run out, with the objects that could disturb the measurement
 * switched off.
 */
#include "Scenes/SceneCatalog.h"
#include "Scripts/Juegos/JuegoPajaroVolador/MueveObjetosPericoVolador.h"
#include "Scripts/Juegos/JuegoPajaroVolador/PlayerPajaroVolador.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/world/SpriteRenderer.h"
#include "tests/shell/ShellTest.h"

using namespace perico;
using namespace perico::test;
using Player = PlayerPajaroVolador;

namespace {

// The real flying scene over a fresh run of the app.
class FlyingGame : public ShellTest {
  protected:
    // The scenes have to be registered before open() can start one by its name.
    FlyingGame() { SceneCatalog::addAll(test.engine().sceneLoader()); }

    void open() {
        test.engine().startWith("PajaroVoladorGame");
        test.frames(1);
    }
    // Past the countdown of 1.2 s.
    void openAndStart() {
        // The extra 0.05 s makes sure the countdown is over. A failed ASSERT here leaves only this
        // helper, not the test that called it.
        open();
        test.seconds(1.25);
        ASSERT_FALSE(Player::perdioUserPajaroVolador);
    }

    // Throws instead of returning null, so a wrong path or a switched-off object fails the test
    // with its path in the message.
    SceneObject& object(const std::string& path) {
        SceneObject* found = test.engine().find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }
    Player& player() { return *object("PajaroVolador").getComponent<Player>(); }
    RigidBody2D& body() { return *object("PajaroVolador").getComponent<RigidBody2D>(); }
    // The bar's horizontal offset serves as the measure: 0 is full, and it goes further below 0 as
    // hunger grows.
    float hunger() { return object("VidaPajaroVolador").rect().anchoredPosition().x; }
    Input& input() { return *test.engine().system<Input>(); }

    // Keeps only the named scrolling objects: the others are switched off.
    void keepOnly(const std::string& prefix, const std::string& kept) {
        // An empty `kept` matches none of the four names, so all of them go. Each lookup throws on
        // an object that is already off, so a group can be thinned out only once per scene.
        for (int i = 1; i <= 4; ++i) {
            std::string name = prefix + " (" + std::to_string(i) + ")";
            if (name != kept) object(name).setActive(false);
        }
    }
    // The parrot floats where it is, so that a test can bring things to it.
    void hover() {
        // Both are needed: without gravity alone the parrot would keep the speed it already has.
        body().setGravityScale(0);
        body().setVelocity({0, 0});
    }
};

// One hour of the day and the sky expected for it: the heights of sun and moon, whether glow and
// stars are present, and the background colour.
struct SkyCase {
    const char* name;
    int hour;
    float sun, moon;
    bool glow, stars;
    Color background;
};

// Lets the test framework print a case by its name instead of by its raw bytes.
std::ostream& operator<<(std::ostream& out, const SkyCase& c) {
    return out << c.name;
}

class Sky : public FlyingGame, public ::testing::WithParamInterface<SkyCase> {};

TEST_P(Sky, TheRealHourPlacesTheSunMoonGlowStarsAndColour) {
    const SkyCase& c = GetParam();
    Player::horaRealSimulada = "HoraReal";
    LocalTime time;
    time.hour = c.hour;
    // The minutes leave the expected heights alone: at 18:30 the sun is still at 12 - 2 x 6 = 0,
    // as for the full hour.
    time.minute = c.hour == 18 ? 30 : 10;
    test.platform().dateTime().fix(time);
    open();
    EXPECT_EQ(player().hora, c.hour);
    EXPECT_FLOAT_EQ(object("Sol").transform().localPosition().y, c.sun);
    EXPECT_FLOAT_EQ(object("Luna").transform().localPosition().y, c.moon);
    EXPECT_EQ(test.engine().find("Atardecer") != nullptr, c.glow);
    // The height is read only when the glow is expected, because object() throws for one that is
    // absent.
    if (c.glow) {
        EXPECT_FLOAT_EQ(object("Atardecer").transform().localPosition().y, 0);
    }
    EXPECT_EQ(test.engine().find("Estrellas") != nullptr, c.stars);
    Color sky = object("Main Camera").getComponent<Camera>()->backgroundColor();
    EXPECT_NEAR(sky.g, c.background.g, 1e-6f);
    EXPECT_NEAR(sky.b, c.background.b, 1e-6f);
}

// Stars go with the hours before 6 and after 17, so 18 has them and 6 does not. The glow is
// expected at 6:10 but not at 18:30.
INSTANTIATE_TEST_SUITE_P(
    Hours, Sky,
    ::testing::Values(SkyCase{"Dusk1830", 18, 0, 0, false, true, Color::black()},
                      SkyCase{"Dawn0610", 6, 0, 0, true, false, {0, 20 / 255.0f, 40 / 255.0f, 1}},
                      SkyCase{"Noon", 12, 12, -12, false, false, {0, 128 / 255.0f, 1, 1}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(FlyingGame, ARandomHourIsDrawnAndKeptForTheRunWhileTheSkyFollowsIt) {
    Player::horaRealSimulada = "HoraRandom";
    open();
    int hour = player().hora;
    EXPECT_GE(hour, 0);
    EXPECT_LT(hour, 24);
    // The hour is not known beforehand, so the expected height is worked out from the one drawn:
    // noon gives 12, 6 and 18 give 0, midnight gives -12.
    EXPECT_FLOAT_EQ(object("Sol").transform().localPosition().y, 12.0f - 2.0f * std::abs(hour - 12));
    EXPECT_EQ(test.engine().find("Estrellas") != nullptr, hour < 6 || hour > 17);
    EXPECT_EQ(Player::horaRealSimulada, "HoraRandom");
}

TEST_F(FlyingGame, TheCountdownShowsOneTwoThreeAndTheGameStartsAfterItWithTheBodyDynamic) {
    open();
    Text& count = *object("PantallaContadorRegresivo").getComponentInChildren<Text>();
    EXPECT_EQ(count.text(), "1");
    EXPECT_EQ(body().bodyType(), RigidBody2D::BodyType::Static);
    // The three numbers share the 1.2 s, about 0.4 s each, so 0.42 s is just into the second. The
    // 0.8 s that follow bring the total to 1.22 s, just past the end.
    test.seconds(0.42);
    EXPECT_EQ(count.text(), "2");
    test.seconds(0.8);
    EXPECT_FALSE(Player::perdioUserPajaroVolador);
    EXPECT_EQ(test.engine().find("PantallaContadorRegresivo"), nullptr);
    EXPECT_EQ(body().bodyType(), RigidBody2D::BodyType::Dynamic);
}

class Flap : public FlyingGame, public ::testing::WithParamInterface<bool> {
  protected:
    // The up arrow, or one finger.
    void down() { GetParam() ? input().touchBegan(1, {640, 360}) : input().pressKey(Key::UpArrow); }
    // Ends the same finger, number 1, that down() began.
    void up() { GetParam() ? input().touchEnded(1, {640, 360}) : input().releaseKey(Key::UpArrow); }
};

TEST_P(Flap, GivesOneAndAFifthOfTheForceAndHoldingKeepsTheForceOnlyAfterATenth) {
    openAndStart();
    const float force = player().fuerzaSalto;
    down();
    test.frames(1);
    // The tolerance leaves room for the gravity of the first frame.
    EXPECT_NEAR(body().velocity().y, force * 1.2f, 0.4f);
    EXPECT_FLOAT_EQ(object("AlaDerecha").transform().localRotation(), -90);
    EXPECT_FLOAT_EQ(object("AlaIzquierda").transform().localRotation(), 90);
    test.frames(5); // held, but within the tenth of a second: gravity works
    EXPECT_LT(body().velocity().y, force - 0.1f);
    test.seconds(0.3); // held past the tenth of a second
    // Gravity would have slowed it well below this by now, so a speed near the full force shows
    // that holding keeps renewing it.
    EXPECT_NEAR(body().velocity().y, force, 0.4f);
    up();
    test.frames(1);
    EXPECT_FLOAT_EQ(object("AlaDerecha").transform().localRotation(), 0);
    EXPECT_FLOAT_EQ(player().planearPajaro, 0);
    test.seconds(0.5);
    EXPECT_LT(body().velocity().y, 0) << "released, it falls";
}

INSTANTIATE_TEST_SUITE_P(KeyAndTouch, Flap, ::testing::Values(false, true),
                         [](const auto& caseInfo) { return std::string(caseInfo.param ? "Touch" : "Key"); });

TEST_F(FlyingGame, TwoFingersAreIgnored) {
    openAndStart();
    hover();
    // Both touches begin before the next frame, so the game never sees a single finger, which
    // would count as a flap. Hovering makes the expected speed exactly 0.
    input().touchBegan(1, {100, 100});
    input().touchBegan(2, {300, 100});
    test.frames(1);
    EXPECT_FLOAT_EQ(body().velocity().y, 0);
}

TEST_F(FlyingGame, WithoutFoodHungerEndsTheGameSixAndAHalfSecondsAfterTheCountdown) {
    openAndStart();
    // With food, obstacles and falling all out of play, hunger is the only thing left that can end
    // the game.
    keepOnly("ComidaPajaroVolador", "");
    keepOnly("ColumnaObstaculos", "");
    hover();
    // The two checks fall at 6.3 s and 6.65 s, on either side of the 6.5 s limit.
    test.seconds(6.3);
    EXPECT_FALSE(Player::perdioUserPajaroVolador);
    test.seconds(0.35);
    EXPECT_TRUE(Player::perdioUserPajaroVolador);
    EXPECT_NE(test.engine().find("PantallaResultadosPajaroVolador"), nullptr);
    EXPECT_EQ(body().bodyType(), RigidBody2D::BodyType::Static);
}

TEST_F(FlyingGame, FoodResetsHungerAndFeedsNoMoreUntilItWrapsAround) {
    openAndStart();
    keepOnly("ColumnaObstaculos", "");
    keepOnly("ComidaPajaroVolador", "ComidaPajaroVolador (1)");
    hover();
    test.seconds(2);
    ASSERT_LT(hunger(), -40);
    SceneObject& food = object("ComidaPajaroVolador (1)");
    Vec3 at = object("PajaroVolador").transform().position();
    // Set slightly to the right of the parrot, the food is carried into it by the scroll.
    food.transform().setPosition({at.x + 0.6f, at.y, 0});
    test.seconds(0.5);
    EXPECT_GT(hunger(), -15) << "eaten: the bar came back to 0";
    // Eaten food is hidden by switching off its collider and sprites while the object itself stays
    // active, so it can go on scrolling towards its wrap.
    EXPECT_FALSE(food.getComponent<BoxCollider2D>()->enabled());
    EXPECT_FALSE(food.getComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(food.find("Brillo")->getComponent<SpriteRenderer>()->enabled());
    // Wrapped around, it is shown again at the far right.
    food.transform().setLocalPosition({-11.99f, 0, 0});
    test.frames(3);
    EXPECT_FLOAT_EQ(food.transform().localPosition().x > 11 ? 1 : 0, 1);
    EXPECT_TRUE(food.getComponent<BoxCollider2D>()->enabled());
    EXPECT_TRUE(food.getComponent<SpriteRenderer>()->enabled());
}

TEST_F(FlyingGame, PassingAGapScoresOnceAndAnObstacleEndsTheGame) {
    openAndStart();
    keepOnly("ComidaPajaroVolador", "");
    keepOnly("ColumnaObstaculos", "ColumnaObstaculos (1)");
    hover();
    SceneObject& column = object("ColumnaObstaculos (1)");
    Vec3 at = object("PajaroVolador").transform().position();
    // At the parrot's own height the gap is in line with it. Two seconds let the whole column go
    // by, and the score must still be 1, not one point per frame of the passage.
    column.transform().setPosition({at.x + 1.5f, at.y, 0});
    test.seconds(2);
    EXPECT_EQ(player().contadorPuntosPajaroVolador, 1);
    EXPECT_EQ(object("MarcadorPuntos/Puntos/Texto").getComponent<Text>()->text(), "1");
    EXPECT_FALSE(Player::perdioUserPajaroVolador);

    column.transform().setPosition({at.x + 1.5f, at.y + 3.5f, 0}); // the lower half in the way
    test.seconds(1);
    EXPECT_TRUE(Player::perdioUserPajaroVolador);
    EXPECT_EQ(player().contadorPuntosPajaroVolador, 1);
    EXPECT_NE(test.engine().find("PantallaResultadosPajaroVolador"), nullptr);
}

// The expected record is the larger of the stored one and the score.
struct RecordCase {
    const char* name;
    int stored; // -1: nothing stored
    int score;
    int shown;
};

std::ostream& operator<<(std::ostream& out, const RecordCase& c) {
    return out << c.name;
}

class Record : public FlyingGame, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(Record, GameOverShowsTheScoreAndTheRecordAndStoresOnlyABetterScore) {
    const RecordCase& c = GetParam();
    const std::string recordKey(CG::RecordPajaroVoladorGame.nombre);
    if (c.stored >= 0) SO::SetInt(recordKey, c.stored);
    openAndStart();
    // Recording starts after the setup has stored its record, so any store event seen later comes
    // from the game over.
    recordEvents();
    // The score is set by hand and the game ended directly, which leaves flying and collisions out
    // of this test.
    player().contadorPuntosPajaroVolador = c.score;
    player().GameOverPajaroVolador();
    EXPECT_EQ(SO::GetInt(recordKey), c.shown);
    EXPECT_EQ(object("FilaRecord/Numero/Texto").getComponent<Text>()->text(), std::to_string(c.shown));
    EXPECT_EQ(object("FilaPuntos/Numero/Texto").getComponent<Text>()->text(), std::to_string(c.score));
    // No write is expected when the old record stands or is equalled. Worse: shown 7 differs from
    // score 2, so none. Tie: stored 3 equals score 3, so none. Better (3, then 5) and FirstGame
    // (-1, then 4) meet neither condition, so a write must appear.
    EXPECT_EQ(events("store", "key").empty(), c.shown != c.score || c.stored == c.score);
}

INSTANTIATE_TEST_SUITE_P(Scores, Record,
                         ::testing::Values(RecordCase{"Tie", 3, 3, 3}, RecordCase{"Better", 3, 5, 5},
                                           RecordCase{"Worse", 7, 2, 7}, RecordCase{"FirstGame", -1, 4, 4}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(FlyingGame, TheOptionsMenuFreezesTheParrotTheScrollAndHungerAndClosingItResumes) {
    openAndStart();
    // Food is taken away because a meal would refill the bar and spoil the comparison of hunger
    // before and after.
    keepOnly("ComidaPajaroVolador", "");
    test.seconds(0.2);
    auto& menu = *object("BotonAjustes").getComponent<ApareceDesapareceAjustesPlanetas>();
    menu.funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();
    // The pause gets two frames to take hold before the positions are noted; everything measured
    // after that must stay exactly the same.
    test.frames(2);
    Vec3 parrot = object("PajaroVolador").transform().position();
    float column = object("ColumnaObstaculos (1)").transform().localPosition().x;
    float bar = hunger();
    test.seconds(1);
    EXPECT_TRUE(Player::pausaPajaroVolador);
    EXPECT_EQ(body().bodyType(), RigidBody2D::BodyType::Static);
    EXPECT_FLOAT_EQ(object("PajaroVolador").transform().position().y, parrot.y);
    EXPECT_FLOAT_EQ(object("ColumnaObstaculos (1)").transform().localPosition().x, column);
    EXPECT_FLOAT_EQ(hunger(), bar);

    // The same call that opened the menu now closes it.
    menu.funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();
    test.seconds(0.5);
    EXPECT_FALSE(Player::pausaPajaroVolador);
    EXPECT_EQ(body().bodyType(), RigidBody2D::BodyType::Dynamic);
    EXPECT_LT(object("ColumnaObstaculos (1)").transform().localPosition().x, column);
    EXPECT_LT(hunger(), bar);
    EXPECT_LT(object("PajaroVolador").transform().position().y, parrot.y) << "falling again";
}

} // namespace
