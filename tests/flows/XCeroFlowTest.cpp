#include "tests/flows/GameFlow.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

using Names = std::vector<std::string>;

std::string tapCells(const std::vector<int>& cells) {
    std::string script;
    for (int cell : cells)
        script += "+0.3 tap \"Cuadro (" + std::to_string(cell) + ")\"\n";
    return script;
}

std::string waitTally(const std::string& column, int value) {
    return "+0 wait \"Marcador/" + column + "/Numero\" text \"" + std::to_string(value) + "\" 5\n";
}

// The game-over screen's card pops in a moment after it is shown; the choice reloads the board.
std::string choose(const std::string& starter) {
    return "+0 wait \"" + starter + "\" tappable 10\n+1.5 tap \"" + starter +
           "\"\n+0.5 wait \"Cuadro (0)\" interactable 10\n";
}

} // namespace

TEST(XCeroFlow, XWinsThenOWinsAfterChoosingToStartAndTheTalliesShowBoth) {
    test::GameFlow flow;
    flow.storeCoins(10);
    const std::string script =
        test::GameFlow::fromWelcomeTo("ButtonXCero") + choose("ButtonX") +
        tapCells({0, 3, 1, 4, 2}) + // X takes the top row
        waitTally("VictoriasX", 1) + waitTally("VictoriasCero", 0) + waitTally("Partidas", 1) +
        choose("ButtonCero") + tapCells({6, 0, 7, 1, 8}) + // O takes the bottom row
        waitTally("VictoriasX", 1) + waitTally("VictoriasCero", 1) + waitTally("Partidas", 2);
    auto run = flow.run("xcero", script, 2400);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(flow.scenes(),
              (Names{"Inicio", "WELCOME", "MenuJuegos", "XCeroGame", "XCeroGame", "XCeroGame"}));
    EXPECT_EQ(flow.storedCoins(), "0") << "the games button charged the visit";

    // Nothing is stored: the next start of the app counts from nothing again.
    auto again = flow.run("again",
                          "+0 wait \"ButtonX\" interactable 10\n" + waitTally("VictoriasX", 0) +
                              waitTally("VictoriasCero", 0) + waitTally("Partidas", 0),
                          600, {"--scene", "XCeroGame"});
    EXPECT_EQ(again.exitCode, 0) << again.errors;
}
