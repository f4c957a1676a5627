/*
 * Plays the snake scene on a test engine and checks steering, speed, pausing, food, walls, the end
 * of the game and the record. Each test calls open to start the scene, then drives it with keys or
 * fingers, or moves an object onto the head, and lets frames or seconds pass before reading the
 * public state of PlayerSnake and the food controllers. The snake stands still until its first
 * turn, so tests that need motion steer first. The pause word and the game-over flag are static,
 * and so outlive a single scene.
 */
#include "Scenes/Juegos/Snake/SnakeScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/Juegos/JuegoSnake/ControladorDeComidaSnake.h"
#include "Scripts/Juegos/JuegoSnake/PlayerSnake.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/world/LineRenderer.h"
#include "platform/world/SpriteRenderer.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/ButtonReach.h"
#include "tests/support/LoggedErrors.h"

#include <cmath>
#include <stdexcept>

using namespace perico;
using namespace perico::test;

namespace {

// World units per second at normal speed; holding a key or a finger doubles it.
constexpr float sceneSpeed = 8;
// The field keeps this height on the screens tested, and its half width follows from the aspect
// ratio.
constexpr float fieldHalfHeight = 18;
// The record test writes this key before the scene opens and reads it back after the game.
const std::string recordKey = "RecordSnakeGame";

// The snake scene of the app over a fresh app
class SnakeGame : public ShellTest {
  protected:
    // Registers the scenes of the app, so that open can start the snake scene by its name.
    SnakeGame() { SceneCatalog::addAll(test.engine().sceneLoader()); }

    // The screen size is set before the scene starts, because the walls and the fruit grid are
    // laid out from it. The one frame lets the scene start up. Tests with several cases call this
    // for each of them to get a new game.
    void open(Vec2 screen = {1280, 720}) {
        test.engine().setScreenSize(screen);
        test.engine().startWith(SnakeScene::name);
        test.frames(1);
    }

    // Throws with the path in the message when nothing is found, so a missing object fails the
    // test by name instead of through a null pointer.
    SceneObject& object(const std::string& path) {
        SceneObject* found = test.engine().find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }
    PlayerSnake& snake() { return *object("SnakeCabeza").getComponent<PlayerSnake>(); }
    Vec3 head() { return object("SnakeCabeza").transform().position(); }
    Input& input() { return *test.engine().system<Input>(); }

    // The key stays down after this returns, and time passed from here on counts as holding it.
    void pressKey(Key key) {
        input().pressKey(key);
        test.frames(1);
    }
    void releaseKey(Key key) {
        input().releaseKey(key);
        test.frames(1);
    }
    // Takes two frames, one with the key down and one with it up, far too short for the doubled
    // speed to start.
    void tapKey(Key key) {
        pressKey(key);
        releaseKey(key);
    }
    // Puts the head where it touches `other` and lets the physics see it.
    void touchHeadWith(SceneObject& other) {
        // The other object is the one that moves; the head keeps its place, so a snake that has
        // not turned yet can be tested standing still.
        other.transform().setPosition(head());
        test.frames(3);
    }
    bool panelShown() { return snake().canvasInterfazSnake->activeInHierarchy(); }
    // Needs recordEvents to have been called earlier in the test. Gives an empty string when no
    // sound has been played.
    std::string lastSound() {
        auto sounds = events("sound", "clip");
        return sounds.empty() ? "" : sounds.back();
    }
};

// ---- turning ----

TEST_F(SnakeGame, TurnsAQuarterClockwiseOnRightAndCounterClockwiseOnLeft) {
    struct Case {
        std::string from;
        Key key;
        std::string to;
    };
    // An empty heading means the snake has not started, and the first key then picks its own side.
    // After that the turns are relative: pressing right goes Derecha, Abajo, Izquierda, Arriba and
    // round again.
    const Case cases[] = {
        {"", Key::RightArrow, "Derecha"},         {"", Key::LeftArrow, "Izquierda"},
        {"Derecha", Key::RightArrow, "Abajo"},    {"Derecha", Key::LeftArrow, "Arriba"},
        {"Abajo", Key::RightArrow, "Izquierda"},  {"Abajo", Key::LeftArrow, "Derecha"},
        {"Izquierda", Key::RightArrow, "Arriba"}, {"Izquierda", Key::LeftArrow, "Abajo"},
        {"Arriba", Key::RightArrow, "Derecha"},   {"Arriba", Key::LeftArrow, "Izquierda"},
    };
    open();
    for (const Case& c : cases) {
        // The heading is written directly, so a case does not depend on where the one before it
        // ended.
        snake().dirMove = c.from;
        tapKey(c.key);
        EXPECT_EQ(snake().dirMove, c.to) << "from \"" << c.from << "\"";
    }
}

TEST_F(SnakeGame, ATouchTurnsByTheHalfOfTheScreenItLandsOn) {
    struct Case {
        const char* what;
        std::vector<Vec2> fingers;
        std::string heading;
    };
    // The screen is 1280 wide, so the halves meet at x = 640: 639 turns left and 640 turns right.
    // Two fingers at once are no turn at all.
    const Case cases[] = {
        {"right half", {{900, 300}}, "Derecha"},
        {"left half", {{300, 300}}, "Izquierda"},
        {"exactly the middle belongs to the right half", {{640, 300}}, "Derecha"},
        {"the last column of the left half", {{639, 300}}, "Izquierda"},
        {"two fingers", {{300, 300}, {900, 300}}, ""},
    };
    for (const Case& c : cases) {
        open();
        for (std::size_t i = 0; i < c.fingers.size(); ++i)
            input().touchBegan(static_cast<std::int64_t>(i), c.fingers[i]);
        test.frames(1);
        EXPECT_EQ(snake().dirMove, c.heading) << c.what;
        // The input belongs to the engine, not to the scene, so the fingers are lifted before the
        // next case opens.
        for (std::size_t i = 0; i < c.fingers.size(); ++i)
            input().touchEnded(static_cast<std::int64_t>(i), c.fingers[i]);
        test.frames(1);
    }
}

// The pause and back buttons sit on the halves of the screen: pressing them does not steer.
TEST_F(SnakeGame, AFingerOnAButtonDoesNotSteer) {
    open();
    for (const char* button : {"ButtonAtras", "BotonAjustes"}) {
        input().touchBegan(1, centreOf(object(button)));
        test.frames(1);
        input().touchEnded(1, centreOf(object(button)));
        // The frames after the release matter too: neither the press nor letting go may leave a
        // heading.
        test.frames(2);
        EXPECT_EQ(snake().dirMove, "") << button;
    }
}

TEST_F(SnakeGame, WaitsForTheFirstTurnThenGlidesWithItsBodyTrailingFourUnitsApart) {
    open();
    const Vec3 start = head();
    test.seconds(1);
    EXPECT_EQ(head(), start) << "nothing moves before the first turn";
    tapKey(Key::RightArrow);
    const Vec3 turned = head();
    test.seconds(2);
    // Two seconds at 8 units a second make 16 units; the margin allows for whole frames.
    EXPECT_NEAR(head().x - turned.x, 2 * sceneSpeed, 0.5f);
    EXPECT_FLOAT_EQ(head().y, start.y);
    const auto& parts = snake().bodyParts;
    // Index 0 is the head, so each part is compared with the one in front of it. Heading right,
    // the front part has the larger x and the difference is positive.
    for (std::size_t i = 1; i < parts.size(); ++i)
        EXPECT_NEAR(parts[i - 1]->transform().position().x - parts[i]->transform().position().x, 4, 0.3f)
            << "part " << i;
    const LineRenderer& line = *object("SnakeCabeza").getComponent<LineRenderer>();
    // The line has one point for each body part, and the snake starts with three.
    ASSERT_EQ(line.positionCount(), 3);
    EXPECT_NEAR(line.position(0).x, head().x, 0.2f);
}

TEST_F(SnakeGame, HoldingDoublesTheSpeedAfterATenthOfASecondAndLettingGoRestoresIt) {
    for (bool byTouch : {false, true}) {
        SCOPED_TRACE(byTouch ? "touch" : "key");
        open();
        // In the right half of the screen, so the finger and the right arrow give the same
        // heading.
        const Vec2 finger{1000, 300};
        if (byTouch)
            input().touchBegan(1, finger);
        else
            input().pressKey(Key::RightArrow);
        test.frames(1);
        ASSERT_EQ(snake().dirMove, "Derecha");
        // Together the two waits straddle the tenth of a second: 0.08 s is still too early and
        // 0.13 s is past it.
        test.seconds(0.08);
        EXPECT_FLOAT_EQ(snake().speed, sceneSpeed) << "not within a tenth of a second of the turn";
        test.seconds(0.05);
        EXPECT_FLOAT_EQ(snake().speed, 2 * sceneSpeed);
        // The body's speed is a quarter of the head's, so it goes from 2 to 4 while held and has
        // to come back to 2 along with it.
        EXPECT_FLOAT_EQ(snake().speedBodySnake, 2 * sceneSpeed * 0.25f);
        if (byTouch)
            input().touchEnded(1, finger);
        else
            input().releaseKey(Key::RightArrow);
        test.frames(1);
        EXPECT_FLOAT_EQ(snake().speed, sceneSpeed);
        EXPECT_FLOAT_EQ(snake().speedBodySnake, sceneSpeed * 0.25f);
        EXPECT_EQ(snake().dirMove, "Derecha") << "letting go does not turn";
    }
}

TEST_F(SnakeGame, ThePauseOfTheOptionsMenuFreezesTheSnakeAndItsTurns) {
    open();
    tapKey(Key::RightArrow);
    // The options menu talks to the game through this static word. It is shown for one frame and
    // then replaced by Null, so the test also proves that the pause lasts after the word is gone.
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Pausa";
    test.frames(1);
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Null";
    const Vec3 paused = head();
    test.seconds(0.5);
    tapKey(Key::LeftArrow);
    EXPECT_EQ(head(), paused);
    EXPECT_EQ(snake().dirMove, "Derecha");
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "NoPausa";
    test.seconds(0.5);
    // Half a second at 8 units a second is 4 units; asking for more than 3 leaves room for the
    // frame in which the game resumes.
    EXPECT_GT(head().x, paused.x + 3);
}

// ---- food ----

TEST_F(SnakeGame, EatingAddsAPartAndAPointAndTheFruitComesBackOnTheGridAfterItsDelay) {
    recordEvents();
    open();
    SceneObject& fruit = object("ComidaSnakeDos");
    auto& food = *fruit.getComponent<ControladorDeComidaSnake>();
    tapKey(Key::RightArrow);
    // Five units ahead on the snake's own line, which takes at most 5 / 8 = 0.625 s to reach, so
    // the bite falls within the second that follows.
    fruit.transform().setPosition({head().x + 5, head().y, 0});
    test.seconds(1);

    EXPECT_EQ(snake().contadorComidas, 1);
    EXPECT_EQ(snake().marcadorComidas->text(), "1");
    // The three parts of the scene and the new one, which is a copy of the template.
    ASSERT_EQ(snake().bodyParts.size(), 4u);
    EXPECT_EQ(snake().bodyParts.back()->name(), "SnakePart(Clone)");
    EXPECT_EQ(object("SnakeCabeza").getComponent<LineRenderer>()->positionCount(), 4);
    for (auto* drawn : fruit.getComponentsInChildren<SpriteRenderer>(true))
        EXPECT_FALSE(drawn->enabled());
    EXPECT_FALSE(fruit.getComponent<BoxCollider2D>()->enabled());
    // The name of the eaten fruit is shared by the fruits through a static member, and it is back
    // to a single space once the bite has been dealt with.
    EXPECT_EQ(ControladorDeComidaSnake::nombreComidaSnake, " ");

    // The delay began at the bite, inside the second already passed, so one full delay from here
    // is enough.
    test.seconds(food.tiempoEnAparecerComidaSnake);
    for (auto* drawn : fruit.getComponentsInChildren<SpriteRenderer>(true))
        EXPECT_TRUE(drawn->enabled());
    EXPECT_TRUE(fruit.getComponent<BoxCollider2D>()->enabled());
    const Vec3 back = fruit.transform().position();
    // The fruit returns to a whole-numbered cell between the first and last entries of its own
    // position lists.
    EXPECT_EQ(back.x, std::round(back.x));
    EXPECT_EQ(back.y, std::round(back.y));
    EXPECT_GE(back.x, food.posX.front());
    EXPECT_LE(back.x, food.posX.back());
    EXPECT_GE(back.y, food.posY.front());
    EXPECT_LE(back.y, food.posY.back());
    EXPECT_EQ(lastSound(), "toque") << "the fruit pops back in";
    EXPECT_EQ(snake().contadorComidas, 1) << "a hidden fruit is not eaten twice";
}

// A fruit eaten just before the options menu opens stays away while the game is held.
TEST_F(SnakeGame, WhileTheMenuHoldsTheGameNoFruitComesBack) {
    open();
    SceneObject& fruit = object("ComidaSnakeDos");
    auto& food = *fruit.getComponent<ControladorDeComidaSnake>();
    tapKey(Key::RightArrow);
    fruit.transform().setPosition({head().x + 5, head().y, 0});
    test.seconds(1);
    ASSERT_EQ(snake().contadorComidas, 1);
    ASSERT_FALSE(fruit.getComponent<BoxCollider2D>()->enabled());
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Pausa";
    test.frames(1);
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Null";
    // Three times the normal delay, so a fruit that only came back late would be caught as well.
    test.seconds(3 * food.tiempoEnAparecerComidaSnake);
    EXPECT_FALSE(fruit.getComponent<BoxCollider2D>()->enabled()) << "nothing comes while paused";
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "NoPausa";
    test.frames(1);
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Null";
    // A full delay is allowed after the pause, so the check holds whether the wait resumes or
    // starts over.
    test.seconds(food.tiempoEnAparecerComidaSnake + 0.1);
    EXPECT_TRUE(fruit.getComponent<BoxCollider2D>()->enabled()) << "it comes back once the game goes on";
}

// With a stripe length of k, the parts added while the snake has fewer than k parts
// wear the head's colour; from then on each run of k parts wears the colour of the
// fruit eaten when the run began.
TEST_F(SnakeGame, TheBodyIsStripedInRunsOfTheFruitsColours) {
    struct Case {
        int stripe;
        std::vector<int> partColours; // of the parts added, by the fruit eaten (0 the head's colour)
    };
    // With a stripe of 5 the first two fruits are eaten at 3 and 4 parts, so those parts take the
    // head's colour. The third is eaten at 5 parts and begins a run, which gives its colour to
    // parts 5, 6 and 7.
    const Case cases[] = {
        {3, {1, 1, 1, 4, 4}}, // the snake starts with 3 parts: the first fruit begins a run
        {5, {0, 0, 3, 3, 3}},
    };
    // Indexed by the number of the fruit eaten, from 1. Entry 0 only fills the place, because 0 in
    // the cases stands for the head's colour.
    const Color fruits[] = {{}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stripe of " + std::to_string(c.stripe));
        open();
        PlayerSnake& player = snake();
        player.cantidadpartesColorDiferente = c.stripe;
        const Color headColour = object("SnakeCabeza").getComponent<SpriteRenderer>()->color();
        SceneObject& fruit = object("ComidaSnakeUno");
        for (std::size_t eaten = 1; eaten <= c.partColours.size(); ++eaten) {
            fruit.getComponent<SpriteRenderer>()->setColor(fruits[eaten]);
            // Calling the trigger directly feeds the snake at once, without waiting for the eaten
            // fruit to come back and without moving the head.
            player.onTriggerEnter2D(*fruit.getComponent<BoxCollider2D>());
        }
        for (std::size_t i = 0; i < c.partColours.size(); ++i) {
            const Color expected = c.partColours[i] == 0 ? headColour : fruits[c.partColours[i]];
            // Indexes 0 to 2 are the parts the scene starts with, so the first part added is at 3.
            EXPECT_EQ(player.bodyParts[3 + i]->getComponent<SpriteRenderer>()->color(), expected)
                << "part " << 3 + i;
        }
    }
}

// ---- walls ----

TEST_F(SnakeGame, TheWallsStandOnTheScreensEdgesAndTheFruitKeepsInsideThem) {
    struct Case {
        Vec2 screen;
        float halfWidth; // world units: the field is 36 units high
        int columns;
    };
    // The half width is 18 times the aspect ratio, as in 18 * 1280 / 720 = 32. The fruit stays 6
    // units inside the walls on whole units, so the columns run from -26 to 26, which makes 53.
    const Case cases[] = {
        {{1280, 720}, 32, 53},  // 16:9
        {{1024, 768}, 24, 37},  // 4:3
        {{2400, 1080}, 40, 69}, // 20:9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        open(c.screen);
        EXPECT_NEAR(object("ParedSnakeDerecha").transform().position().x, c.halfWidth, 1e-3f);
        EXPECT_NEAR(object("ParedSnakeIzquierda").transform().position().x, -c.halfWidth, 1e-3f);
        EXPECT_NEAR(object("ParedSnakeArriba").transform().position().y, fieldHalfHeight, 1e-3f);
        EXPECT_NEAR(object("ParedSnakeAbajo").transform().position().y, -fieldHalfHeight, 1e-3f);
        for (const char* name : {"ComidaSnakeUno", "ComidaSnakeDos", "ComidaSnakeTres"}) {
            auto& food = *object(name).getComponent<ControladorDeComidaSnake>();
            EXPECT_EQ(food.numeroPosicionesX, c.columns);
            // The same inset from a half height of 18 gives rows from -12 to 12 on every screen.
            EXPECT_EQ(food.numeroPosicionesY, 25);
            EXPECT_FLOAT_EQ(food.posX.front(), -c.halfWidth + 6);
            EXPECT_FLOAT_EQ(food.posX.back(), c.halfWidth - 6);
            EXPECT_FLOAT_EQ(food.posY.front(), -12);
            const Vec3 at = object(name).transform().position();
            EXPECT_TRUE(at.x >= food.posX.front() && at.x <= food.posX.back() && at.y >= -12 && at.y <= 12)
                << name << " at " << at.x << ", " << at.y;
        }
    }
}

// ---- game over ----

TEST_F(SnakeGame, RunningIntoAWallEndsTheGameWithTheResults) {
    recordEvents();
    open();
    EXPECT_FALSE(panelShown());
    tapKey(Key::RightArrow);
    // Five seconds at 8 units a second are 40 units, more than the 32 from the middle of the field
    // to the wall.
    test.seconds(5);
    EXPECT_TRUE(PlayerSnake::perdioUser);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(lastSound(), "error");
    // The head has to stop before the centre of the right wall, which stands at 32 on this screen.
    EXPECT_LT(head().x, 32);
    const Vec3 stopped = head();
    tapKey(Key::LeftArrow);
    test.seconds(0.5);
    EXPECT_EQ(head(), stopped) << "after the game nothing moves or turns";
    EXPECT_EQ(snake().dirMove, "Derecha");
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

// Only parts made from the template bite, and only once the snake has four parts.
TEST_F(SnakeGame, TheHeadOnItsOwnBodyEndsTheGameFromFourParts) {
    struct Case {
        const char* what;
        std::size_t fromScene; // parts of the scene kept, the head first
        int grown;             // parts added from the template
        std::size_t touched;   // index in the body
        bool over;
    };
    // The second number counts the scene's parts kept and the third those grown, so index 3 with 3
    // and 1 is the first grown part. A four-part snake ends the game there, while a five-part one
    // touching index 1, a part of the scene, plays on.
    const Case cases[] = {
        {"three parts, a grown part", 1, 2, 2, false}, {"three parts, a part of the scene", 3, 0, 2, false},
        {"four parts, a grown part", 3, 1, 3, true},   {"five parts, a part of the scene", 3, 2, 1, false},
        {"five parts, a grown part", 3, 2, 4, true},
    };
    for (const Case& c : cases) {
        open();
        snake().bodyParts.resize(c.fromScene);
        for (int i = 0; i < c.grown; ++i)
            snake().AddBodyPart();
        // The snake has not turned, so it stands still and only the chosen part is brought onto
        // the head.
        touchHeadWith(*snake().bodyParts.at(c.touched));
        // The flag is static, and the fourth case expects false right after the third has set it,
        // so opening the scene has to clear it.
        EXPECT_EQ(PlayerSnake::perdioUser, c.over) << c.what;
        EXPECT_EQ(panelShown(), c.over) << c.what;
    }
}

TEST_F(SnakeGame, EveryButtonCanBePressedWhilePlayingAndAtTheResultsOnEachScreenShape) {
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        open(screen);
        // The list names the buttons that cannot be pressed, so an empty one is the wanted result.
        // It is taken again once the results panel is up, since the panel changes what is shown
        // and what may cover a button.
        EXPECT_EQ(unreachableButtons(test.engine()), std::vector<std::string>{});
        // Bringing the wall to the head ends the game at once, with no steering and no wait for
        // the snake to cross the field.
        touchHeadWith(object("ParedSnakeArriba"));
        ASSERT_TRUE(panelShown());
        EXPECT_EQ(unreachableButtons(test.engine()), std::vector<std::string>{});
    }
}

TEST_F(SnakeGame, TheRecordIsStoredOnlyWhenBeaten) {
    struct Case {
        int stored, score, shown;
    };
    // A score of 5 replaces a stored 3 but leaves a stored 7 alone; an equal score and a game
    // without points leave the same number as before.
    const Case cases[] = {{3, 5, 5}, {5, 5, 5}, {7, 5, 7}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " stored, " + std::to_string(c.score) + " scored");
        // Written before the scene opens, because the record is already on display after the first
        // frame.
        SO::SetInt(recordKey, c.stored);
        open();
        EXPECT_EQ(snake().puntosRecord->text(), std::to_string(c.stored))
            << "the record shows from the start";
        // Sets the score without eating; the end of the game reads it from here.
        snake().contadorComidas = c.score;
        touchHeadWith(object("ParedSnakeAbajo"));
        ASSERT_TRUE(PlayerSnake::perdioUser);
        EXPECT_EQ(snake().puntosRecord->text(), std::to_string(c.shown));
        EXPECT_EQ(snake().puntosRecientes->text(), std::to_string(c.score));
        EXPECT_EQ(SO::GetInt(recordKey), c.shown);
        // Saving is switched off in all the cases, including those where the old record stands.
        EXPECT_FALSE(snake().permiteGuardarDatos) << "stored once a game";
    }
}

} // namespace
