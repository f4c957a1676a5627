#include "Scenes/Juegos/XCero/XCeroScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/Juegos/JuegoXCero/ControladorXCero.h"
#include "Scripts/Juegos/JuegoXCero/InteraccionUsuarioXCero.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "platform/input/Input.h"
#include "platform/text/Utf8.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/ButtonReach.h"
#include "tests/support/LoggedErrors.h"

#include <stdexcept>

using namespace perico;
using namespace perico::test;

namespace {

using Controlador = ControladorXCero;

constexpr int noLine = -1;

// The noughts-and-crosses scene of the app over a fresh app run.
class XCeroGame : public ShellTest {
  protected:
    XCeroGame() {
        SceneCatalog::addAll(test.engine().sceneLoader());
        test.engine().startWith(XCeroScene::name);
        test.frames(1);
    }

    SceneObject& object(const std::string& path) {
        SceneObject* found = test.engine().find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }
    static std::string cellName(int cell) { return "Cuadro (" + std::to_string(cell) + ")"; }
    std::string cellText(int cell) { return object(cellName(cell)).getComponentInChildren<Text>()->text(); }
    bool active(const std::string& path) {
        auto found = test.engine().findAll(path, true);
        if (found.size() != 1)
            throw std::runtime_error(path + " names " + std::to_string(found.size()) + " objects");
        return found.front()->activeInHierarchy();
    }
    std::string tally(const std::string& column) {
        return object("Marcador/" + column + "/Numero/Texto").getComponent<Text>()->text();
    }

    // The children choose who starts on the game-over screen; the scene reloads.
    void choose(const std::string& starter) {
        test.seconds(1.5); // the screen's card pops in
        tap(object(starter));
        test.frames(2);
        ASSERT_EQ(test.engine().activeSceneName(), XCeroScene::name);
        ASSERT_FALSE(active("PantallaGameOver"));
    }
    void play(const std::vector<int>& cells) {
        for (int cell : cells)
            tap(object(cellName(cell)));
        test.frames(1);
    }
    std::vector<int> markedLines() {
        std::vector<int> marked;
        for (int line = 0; line < Controlador::numeroDeLineas; ++line)
            if (active("LineaGanadora (" + std::to_string(line) + ")")) marked.push_back(line);
        return marked;
    }
};

TEST_F(XCeroGame, TheFirstEntryOfTheRunAsksWhoStartsWithTheWinningFacesShown) {
    EXPECT_TRUE(active("PantallaGameOver"));
    EXPECT_TRUE(active("CaraGanaX"));
    EXPECT_TRUE(active("CaraGanaCero"));
    EXPECT_EQ(Controlador::numeroDePartidas, 1);
    // Untouched cells neither make a line nor fill the board.
    for (int cell = 0; cell < Controlador::numeroDeCuadros; ++cell)
        EXPECT_NE(Utf8::length(cellText(cell)), 1u);
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

// The screen that asks who starts is the game's results: the back key leaves by
// the corner's back button, and no "Pausa" opens over it.
TEST_F(XCeroGame, OnTheGameOverScreenTheBackKeyGoesToTheGamesMenu) {
    test.seconds(1.5);
    ASSERT_TRUE(active("PantallaGameOver"));
    EXPECT_FALSE(active("BotonAjustes"));
    Input& input = *test.engine().system<Input>();
    input.pressKey(Key::Escape);
    test.frames(1);
    input.releaseKey(Key::Escape);
    EXPECT_FALSE(active("PantallaBotones"));
    test.seconds(3);
    EXPECT_EQ(test.engine().activeSceneName(), NombresDeEscenas::MenuJuegos);
}

// ---- whole games ----

struct Game {
    std::string name;
    std::string starter;    // "ButtonX" or "ButtonCero"
    std::vector<int> moves; // cells, the starter first, then turn about
    int markedLine;         // noLine for a draw
    int winsX, winsO;
};

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

std::vector<Game> games() {
    const int lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                             {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    std::vector<Game> all;
    // Each line, won by either player: the starter takes the line, the other two cells outside it.
    for (int line = 0; line < 8; ++line) {
        std::vector<int> others;
        for (int cell = 0; cell < 9 && others.size() < 2; ++cell)
            if (cell != lines[line][0] && cell != lines[line][1] && cell != lines[line][2])
                others.push_back(cell);
        std::vector<int> moves{lines[line][0], others[0], lines[line][1], others[1], lines[line][2]};
        all.push_back({"LineWonByX" + std::to_string(line), "ButtonX", moves, line, 1, 0});
        all.push_back({"LineWonByO" + std::to_string(line), "ButtonCero", moves, line, 0, 1});
    }
    // X O X / X O O / O X X: nine moves, no line.
    all.push_back({"FullBoardWithoutALineIsADraw", "ButtonX", {0, 1, 2, 4, 3, 5, 7, 6, 8}, noLine, 0, 0});
    // The ninth move closes column 0: a win, not a draw.
    all.push_back(
        {"LastMoveOfAFullBoardThatMakesALineWins", "ButtonX", {0, 1, 2, 4, 3, 5, 7, 8, 6}, 3, 1, 0});
    // The last move closes row 0 and column 0 at once: only the first in the table is marked.
    all.push_back({"TwoLinesAtOnceMarkOnlyTheFirst", "ButtonX", {1, 4, 2, 5, 3, 8, 6, 7, 0}, 0, 1, 0});
    return all;
}

class EveryGame : public XCeroGame, public ::testing::WithParamInterface<Game> {};

TEST_P(EveryGame, EndsWithItsLineMarkedItsFacesAndTheTallies) {
    const Game& game = GetParam();
    choose(game.starter);
    play(game.moves);

    EXPECT_EQ(markedLines(),
              game.markedLine == noLine ? std::vector<int>{} : std::vector<int>{game.markedLine});
    EXPECT_EQ(Controlador::numeroVictoriasX, game.winsX);
    EXPECT_EQ(Controlador::numeroVictoriasCero, game.winsO);
    EXPECT_TRUE(active("PantallaGameOver"));
    EXPECT_EQ(tally("VictoriasX"), std::to_string(game.winsX));
    EXPECT_EQ(tally("VictoriasCero"), std::to_string(game.winsO));
    EXPECT_EQ(tally("Partidas"), "1") << "the choice at the first entry is not a game";
    EXPECT_EQ(active("CaraGanaX"), game.winsX == 1);
    EXPECT_EQ(active("CaraOtraX"), game.winsX == 0);
    EXPECT_EQ(active("CaraGanaCero"), game.winsO == 1);
    EXPECT_EQ(active("CaraOtraCero"), game.winsO == 0);
    EXPECT_FALSE(Controlador::ingresoDatoXCero);
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

INSTANTIATE_TEST_SUITE_P(XCero, EveryGame, ::testing::ValuesIn(games()),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// ---- moves ----

TEST_F(XCeroGame, ATakenCellIgnoresTouches) {
    choose("ButtonX");
    play({4});
    ASSERT_EQ(cellText(4), "X");
    play({4});
    EXPECT_EQ(cellText(4), "X");
    EXPECT_EQ(InteraccionUsuarioXCero::XoCeroElegidoPorusuario, "O") << "the turn stays with O";
    play({0});
    EXPECT_EQ(cellText(0), "O");
}

TEST_F(XCeroGame, TheChosenStarterMovesFirstAndOnlyThePlayerToMovePulses) {
    choose("ButtonCero");
    auto scaleOf = [this](const std::string& icon) { return object(icon).transform().localScale().x; };
    std::vector<float> pulsesO, pulsesX;
    test.seconds(0.25); // between two beats
    for (int beat = 0; beat < 4; ++beat) {
        test.seconds(0.5);
        pulsesO.push_back(scaleOf("IconoTurnoCero"));
        pulsesX.push_back(scaleOf("IconoTurnoX"));
    }
    EXPECT_EQ(pulsesO, (std::vector<float>{1.2f, 1, 1.2f, 1}));
    EXPECT_EQ(pulsesX, (std::vector<float>{1, 1, 1, 1}));
    // O moves while its icon is grown: at the next beat X's icon grows and O's rests.
    test.seconds(0.5);
    ASSERT_FLOAT_EQ(scaleOf("IconoTurnoCero"), 1.2f);
    play({8});
    EXPECT_EQ(cellText(8), "O");
    EXPECT_EQ(InteraccionUsuarioXCero::XoCeroElegidoPorusuario, "X");
    test.seconds(0.5);
    EXPECT_FLOAT_EQ(scaleOf("IconoTurnoX"), 1.2f);
    EXPECT_FLOAT_EQ(scaleOf("IconoTurnoCero"), 1);
}

// The tallies are class-wide: each reload keeps them and counts one more game.
TEST_F(XCeroGame, TalliesSurviveTheReloadsBetweenGames) {
    choose("ButtonX");
    play({0, 3, 1, 4, 2}); // X takes row 0
    choose("ButtonCero");
    EXPECT_FALSE(active("CaraGanaX")) << "a new game hides the winning faces";
    EXPECT_FALSE(active("CaraGanaCero"));
    play({6, 0, 7, 1, 8}); // O takes row 2
    EXPECT_TRUE(active("PantallaGameOver"));
    EXPECT_EQ(tally("VictoriasX"), "1");
    EXPECT_EQ(tally("VictoriasCero"), "1");
    EXPECT_EQ(tally("Partidas"), "2");
    EXPECT_EQ(markedLines(), std::vector<int>{2});
}

TEST_F(XCeroGame, LeavingTheChoiceUnansweredAsksAgainOnTheNextEntry) {
    test.engine().startWith(XCeroScene::name); // back in without choosing
    test.frames(1);
    EXPECT_TRUE(active("PantallaGameOver")) << "no board without a player to move";
    choose("ButtonX");
    play({0, 3, 1, 4, 2});
    EXPECT_EQ(tally("Partidas"), "1");
}

// ---- layout ----

TEST_F(XCeroGame, EveryButtonCanBePressedOn16By9And4By3And20By9Screens) {
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        Controlador::numeroDePartidas = 0;
        test.engine().setScreenSize(screen);
        test.engine().startWith(XCeroScene::name);
        test.seconds(1.5);
        std::vector<std::string> choice;
        for (const std::string& problem : unreachableButtons(test.engine()))
            if (!problem.starts_with("Cuadro")) choice.push_back(problem); // the screen covers the board
        EXPECT_EQ(choice, std::vector<std::string>{});
        choose("ButtonX");
        EXPECT_EQ(unreachableButtons(test.engine()), std::vector<std::string>{});
    }
}

} // namespace
