/*
 * Plays two of the app's games from a first start through two finished rounds each and checks what
 * the run leaves behind. The test stores 12 coins in a temporary folder, writes the input script
 * that playTwice builds, and lets runApp play it. The results are then read from two places: the
 * events file gives scenes, errors and scores, while the store gives the coins left and the
 * record. The Game values at the end carry the names and press timings, so one test body serves
 * both games.
 */
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

using namespace perico;

namespace {

constexpr const char* device = "Tableta_Prueba";

struct Game {
    const char* name;
    const char* card; // its card in the games menu
    const char* scene;
    const char* recordKey;
    int pressCount; // the child's presses of the up arrow in one game,
    double every;   // this many seconds apart
};

// GoogleTest prints the parameter through this operator when a case fails, instead of the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Game& game) {
    return out << game.name;
}

std::string presses(const Game& game) {
    std::string script;
    // Each delay counts from the press before it, so 16 presses 0.8 s apart spread over 12 s.
    for (int i = 0; i < game.pressCount; ++i)
        script += "+" + std::to_string(game.every) + " key up\n";
    return script;
}

// From the first start: the notice accepted, the games button, the game's card,
// a game played to its end, play again, a second game to its end.
std::string playTwice(const Game& game, const std::filesystem::path& folder) {
    std::string script = test::acceptNotice +
                         "+0 wait \"ButtonJuegos\" tappable 15\n"
                         "+0.3 tap \"ButtonJuegos\"\n"
                         "+0 wait \"" +
                         std::string(game.card) +
                         "\" tappable 15\n"
                         "+0.3 tap \"" +
                         game.card +
                         "\"\n"
                         "+0 wait \"BotonAjustes\" interactable 15\n";
    script += presses(game);
    script += "+0 wait \"ButtonJugarOtraVez\" interactable 90\n"
              "+0.3 screenshot " +
              (folder / "results.png").string() +
              "\n"
              "+0.3 tap \"ButtonJugarOtraVez\"\n"
              "+2.5 wait \"BotonAjustes\" interactable 15\n";
    script += presses(game);
    script += "+0 wait \"ButtonJugarOtraVez\" interactable 90\n";
    return script;
}

class GamesFlow : public ::testing::TestWithParam<Game> {};

TEST_P(GamesFlow, TheGamesButtonChargesTenCoinsTheGameIsPlayedTwiceAndItsRecordIsTheBestScore) {
    const Game& game = GetParam();
    test::TemporaryFolder folder;
    {
        // The inner block closes this store before the app opens the same folder.
        test::StoredData store(folder.path(), device);
        SaveOpenPlayerData::SetEncryptedString("SavedCoins", "12");
    }
    std::filesystem::path script = folder.path() / "script.txt";
    // The temporary stream is destroyed at the end of this statement, so the script is flushed and
    // closed before runApp reads it.
    std::ofstream(script) << playTwice(game, folder.path());
    std::filesystem::path events = folder.path() / "events.jsonl";
    auto run = test::runApp(folder, script, events, 9000, {"--seed", "11"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    auto lines = test::readEvents(events);
    EXPECT_EQ(test::eventValues(lines, "scene", "name"),
              (std::vector<std::string>{"Inicio", "WELCOME", "MenuJuegos", game.scene, game.scene}));
    // The advertising service's own complaint is the only error of a desktop run.
    for (const std::string& message : test::eventValues(lines, "error", "message"))
        EXPECT_NE(message.find("interstitial"), std::string::npos) << message;
    std::vector<int> scores;
    for (const auto& line : lines)
        if (line.value("type", "") == "game" && line.value("key", "") == game.recordKey)
            scores.push_back(line.value("score", -1));
    // Has to stop the test here: max_element below is dereferenced, which needs a score to exist.
    ASSERT_EQ(scores.size(), 2u) << "two games ended";
    EXPECT_GT(*std::max_element(scores.begin(), scores.end()), 0) << "the presses score";
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "results.png"));

    test::StoredData store(folder.path(), device);
    // 12 coins less one charge of ten: playing again from the results costs nothing more.
    EXPECT_EQ(SaveOpenPlayerData::GetDecryptedString("SavedCoins", ""), "2");
    EXPECT_EQ(SaveOpenPlayerData::GetInt(game.recordKey), *std::max_element(scores.begin(), scores.end()));
}

INSTANTIATE_TEST_SUITE_P(Games, GamesFlow,
                         ::testing::Values(Game{"Flying", "ButtonPajaroVolador", "PajaroVoladorGame",
                                                "RecordPajaroVoladorGame", 16, 0.8},
                                           Game{"Runner", "ButtonPericoCorre", "PericoGame",
                                                "PuntajeJuegoPerico", 12, 0.6}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
