#include "tests/flows/GameFlow.h"

#include <gtest/gtest.h>

using namespace perico;

// With --seed 7 and this road to the game, a fruit waits at (3, 2) of the field when
// the snake comes up, the snake's head at (0, 0). At 8 units a second the snake runs
// right for 3/8 s, turns up through the fruit and goes on into the top wall.
TEST(SnakeFlow, ByKeysTheSnakeEatsAFruitHitsTheTopWallAndTheRecordOutlivesAGameWithoutPoints) {
    test::GameFlow flow;
    flow.storeCoins(10);
    const std::string script = test::GameFlow::fromWelcomeTo("ButtonSnake") +
                               "+0 wait \"SnakeCabeza\" active 15\n"
                               "+1.5 key right\n"
                               "+0.375 key left\n"
                               "+0 wait \"MarcadorComidas/Puntos\" text \"1\" 2\n"
                               "+0 wait \"PantallaResultados\" active 5\n"
                               "+0 wait \"RecordSnakeGame\" text \"1\" 1\n"
                               // Play again, straight into the right wall: no point, and the record stays.
                               "+1 tap \"ButtonJugarOtraVez\"\n"
                               "+3 key right\n"
                               "+0 wait \"PuntosSnakeGame\" text \"0\" 8\n"
                               "+0 wait \"RecordSnakeGame\" text \"1\" 1\n";
    auto run = flow.run("snake", script, 1800);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(flow.scenes(),
              (std::vector<std::string>{"Inicio", "WELCOME", "MenuJuegos", "SnakeGame", "SnakeGame"}));
    EXPECT_EQ(flow.storedInt("RecordSnakeGame"), 1);
}
