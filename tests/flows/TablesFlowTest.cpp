/*
 * Drives the app through a written input script and then checks what the run left behind: from the
 * first-start notice, through the tables menu, to a finished table of two with one wrong answer.
 * The helpers each build a piece of script text, and the pieces are joined in the order the
 * screens appear. Once the run has ended, the checks read its scene and sound events, its
 * screenshots and the stored star count. A second engine, inside the test itself, then opens the
 * menu over the same data folder to compare the number it shows.
 */
#include "Scenes/SceneCatalog.h"
#include "Scripts/MateMatica/PreguntaTable.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/host/StandardSystems.h"
#include "platform/ui/Text.h"
#include "tests/support/AppRun.h"
#include "tests/support/ClassWideState.h"
#include "tests/support/FlowRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

using namespace perico;

namespace {

constexpr const char* device = "Tableta_Prueba";
constexpr int table = 2;

std::string key(int digit) {
    return "\"ButtonTeclaNumero (" + std::to_string(digit) + ")\"";
}

// Each answer typed on the keypad and handed in with equals; the first question is
// answered wrong once first.
std::string answerTheTable() {
    // Two rounds of questions: the products in order, then in the game's own ordenDesordenado, so
    // the script follows that table if it changes.
    std::vector<int> order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int n : PreguntaTable::ordenDesordenado)
        order.push_back(n);
    std::ostringstream script;
    script << "+0 wait \"ButtonPerico\" tappable 15\n+0.5 tap \"ButtonPerico\"\n";
    bool wrongFirst = true;
    for (int n : order) {
        script << "+0.3 wait " << key(1) << " interactable 20\n";
        // The 5 is wrong for the first question, 2 x 1 = 2. The question stays open, so once the
        // keypad is interactable again the loop goes on to type the right answer for the same n.
        if (wrongFirst) {
            script << "+0.2 tap " << key(5) << "\n+0.3 tap \"ButtonIgual\"\n+1.5 wait " << key(1)
                   << " interactable 20\n";
            wrongFirst = false;
        }
        // Digits are tapped from left to right: for n = 10 the product 20 gives the keys 2 and 0.
        for (char digit : std::to_string(table * n))
            script << "+0.2 tap " << key(digit - '0') << "\n";
        script << "+0.3 tap \"ButtonIgual\"\n";
    }
    return script.str();
}

// The first-use tutorials of the menu and of the table of two are skipped.
std::string welcomeToTheTableOfTwo() {
    auto skipHelp = [](const std::string& firstStep) {
        return "+0 wait \"" + firstStep + "\" active 15\n+0.3 tap \"ButtonOmitirAyuda\"\n";
    };
    return test::acceptNotice + "+0 wait \"ButtonTablas\" tappable 15\n+0.3 tap \"ButtonTablas\"\n" +
           skipHelp("AyudaMenuTablas-1") +
           // The menu opens on the table of one; one swipe brings the table of two to the middle.
           "+0 wait \"ButtonTabla1\" interactable 15\n+0.3 drag 900 400 500 400 0.4\n"
           "+1.5 tap \"ButtonTabla2\"\n" +
           skipHelp("AyudaTablaDelDos-1");
}

// The record is looked up first, so a count that was never stored comes back as nullopt and not as
// a number.
std::optional<int> storedStars(const std::filesystem::path& dataDir) {
    test::StoredData stored(dataDir, device);
    auto record = SaveOpenPlayerData::LeerRegistro("EstrellasGanadas");
    if (!record) return std::nullopt;
    return SaveOpenPlayerData::GetInt("EstrellasGanadas");
}

// The tables menu opened over the data folder, and the count it shows.
std::string menuCount(const std::filesystem::path& dataDir) {
    test::StoredData stored(dataDir, device);
    test::resetClassWideState();
    Engine engine(stored.platform());
    addStandardSystems(engine);
    SceneCatalog::addAll(engine.sceneLoader());
    engine.startWith("Menu Tablas");
    for (int frame = 0; frame < 10; ++frame)
        engine.frame(1.0 / 60);
    SceneObject* count = engine.find("CuentaEstrellas");
    // Without the count object the result is a text that equals no number, so the caller's
    // comparison fails readably instead of a null pointer being followed.
    std::string shown = count ? count->getComponentInChildren<Text>()->text() : "no count";
    return shown;
}

} // namespace

TEST(TablesFlow, FromWelcomeTheTableOfTwoWithOneMistakeEarnsThreeStarsThatTheMenuShows) {
    test::TemporaryFolder folder;
    ASSERT_EQ(storedStars(folder.path()), std::nullopt);
    const auto finished = folder.path() / "finished.png";
    const auto menu = folder.path() / "menu.png";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before runApp reads it.
    std::ofstream(folder.path() / "tables.txt")
        << welcomeToTheTableOfTwo() << answerTheTable() << "+0 wait \"ScreenFinishTabla\" active 20\n"
        << "+2 wait \"Estrella (2)\" active 5\n+0 screenshot " << finished.string() << "\n"
        << "+0.5 tap \"ButtonContinuar\"\n+0 wait \"CuentaEstrellas\" active 15\n+1 screenshot "
        << menu.string() << "\n";
    const auto events = folder.path() / "tables.jsonl";
    auto run = test::runApp(folder, folder.path() / "tables.txt", events, 9000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const auto loaded = test::eventValues(test::readEvents(events), "scene", "name");
    EXPECT_EQ(loaded,
              (std::vector<std::string>{"Inicio", "WELCOME", "Menu Tablas", "TablaDel 2", "Menu Tablas"}));
    const auto sounds = test::eventValues(test::readEvents(events), "sound", "clip");
    // One "No" for the deliberate 5, and one "Bien" for each right answer of the two rounds.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "No"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Bien"), 20);
    // The search runs from the back, so the range from rbegin to lastPraise holds just the clips
    // that came after the last "Bien". Getting lastPraise back from the second search would mean
    // that no fanfare is among them.
    const auto lastPraise = std::find(sounds.rbegin(), sounds.rend(), "Bien");
    EXPECT_NE(std::find(sounds.rbegin(), lastPraise, "acierto"), lastPraise)
        << "the finish screen came up with its fanfare after the last praise";
    EXPECT_TRUE(std::filesystem::exists(finished)) << "the finish screen showed its three stars";
    EXPECT_TRUE(std::filesystem::exists(menu));
    EXPECT_EQ(storedStars(folder.path()), 3);
    EXPECT_EQ(menuCount(folder.path()), "3");
}
