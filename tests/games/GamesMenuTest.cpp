#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "tests/shell/ShellTest.h"

using namespace perico;
using namespace perico::test;

namespace {

// The games menu of the app, opened as the games button opens it.
class GamesMenu : public ShellTest {
  protected:
    GamesMenu() { SceneCatalog::addAll(test.engine().sceneLoader()); }

    void open(const std::string& coins) {
        SO::SetEncryptedString(key(CG::SavedCoins.nombre), coins);
        test.engine().startWith("MenuJuegos");
        test.frames(2);
    }
    SceneObject& object(const std::string& path) {
        SceneObject* found = test.engine().find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }
};

struct Card {
    const char* button;
    const char* scene;
};

std::ostream& operator<<(std::ostream& out, const Card& card) {
    return out << card.button;
}

class GameCards : public GamesMenu, public ::testing::WithParamInterface<Card> {};

// The 10 coins paid at the games button buy the visit: with nothing left, every
// card still opens its game, and opening it costs nothing more.
TEST_P(GameCards, WithNoCoinsLeftEachCardStillOpensItsGameWithoutACharge) {
    const Card& card = GetParam();
    open("0");
    EXPECT_EQ(object("ContadorMonedas/TextMonedas/Texto").getComponent<Text>()->text(), "0");
    SceneObject& button = object(card.button);
    ASSERT_TRUE(button.getComponent<Button>()->interactable());
    tap(button);
    test.seconds(2.1);
    EXPECT_EQ(test.engine().activeSceneName(), card.scene);
    EXPECT_EQ(SO::GetDecryptedString(key(CG::SavedCoins.nombre), ""), "0");
}

INSTANTIATE_TEST_SUITE_P(Four, GameCards,
                         ::testing::Values(Card{"ButtonPajaroVolador", "PajaroVoladorGame"},
                                           Card{"ButtonPericoCorre", "PericoGame"},
                                           Card{"ButtonSnake", "SnakeGame"},
                                           Card{"ButtonXCero", "XCeroGame"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.button); });

TEST_F(GamesMenu, TheCounterShowsTheBalanceAndTheBackButtonGoesHome) {
    SO::SetStringArray(key(CG::NameNivelGuardado.nombre), {std::string("WELCOME")});
    open("7");
    EXPECT_EQ(object("ContadorMonedas/TextMonedas/Texto").getComponent<Text>()->text(), "7");
    tap(object("ButtonAtras"));
    test.seconds(2.1);
    EXPECT_EQ(test.engine().activeSceneName(), "WELCOME");
}

} // namespace

namespace {

// The game goes by one name: its card in the menu and its own title say the same.
TEST_F(GamesMenu, TheNoughtsAndCrossesCardAndTheGamesTitleGiveOneName) {
    open("0");
    const std::string card = object("ButtonXCero").getComponentInChildren<Text>(true)->text();
    tap(object("ButtonXCero"));
    test.seconds(2.1);
    ASSERT_EQ(test.engine().activeSceneName(), "XCeroGame");
    EXPECT_EQ(object("Titulo").getComponentInChildren<Text>()->text(), card);
}

} // namespace

namespace {

struct GameVoice {
    const char* scene;
    const std::string* voice;
};

std::ostream& operator<<(std::ostream& out, const GameVoice& game) {
    return out << game.scene;
}

class GameInstructions : public GamesMenu, public ::testing::WithParamInterface<GameVoice> {};

// The first visit of a run says how to play (each test runs in a process of its own
// under ctest, a fresh run of the app); coming back, the game stays quiet.
TEST_P(GameInstructions, EachGameSaysHowToPlayTheFirstTimeInARun) {
    const GameVoice& game = GetParam();
    auto playing = [&] {
        for (SceneObject* speaker : test.engine().findAll("VozInstruccion", true)) {
            auto* said = speaker->getComponent<InstruccionHablada>();
            auto* voice = speaker->getComponent<AudioPlayer>();
            if (said && said->nombre == *game.voice && voice->isPlaying()) return true;
        }
        return false;
    };
    test.engine().startWith(game.scene);
    bool heard = false;
    for (int frame = 0; frame < 90 && !heard; ++frame) {
        test.frames(1);
        heard = playing();
    }
    EXPECT_TRUE(heard) << *game.voice;
    test.engine().startWith("MenuJuegos");
    test.frames(2);
    test.engine().startWith(game.scene);
    for (int frame = 0; frame < 90; ++frame) {
        test.frames(1);
        ASSERT_FALSE(playing()) << "said once a run";
    }
}

INSTANTIATE_TEST_SUITE_P(Four, GameInstructions,
                         ::testing::Values(GameVoice{"PajaroVoladorGame", &OtrosSonidos::tocaParaVolar},
                                           GameVoice{"PericoGame", &OtrosSonidos::tocaParaSaltar},
                                           GameVoice{"SnakeGame", &OtrosSonidos::tocaAUnLado},
                                           GameVoice{"XCeroGame", &OtrosSonidos::tocaUnaCasilla}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.scene); });

} // namespace
