/*
 * Plays the whole app from a written input script in a temporary data folder and then checks what
 * the run left behind. Each test joins script pieces so that one starts on the screen where the
 * last ended, runs the app to its end, and reads the scenes entered from the event file. Only then
 * is the store opened on the same folder for the scores, the coins and the way back.
 */
#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace perico;
using test::runApp;

namespace {

constexpr const char* device = "Tableta_Prueba";

using namespace test::course;

struct Stored {
    int listen = 0;
    int order = 0;
    std::string coins;
    std::vector<std::string> backStack;
};

// The store's static calls read this folder only through `data`, so it must live until the last of
// them. The results are copied into `stored` and outlast it.
Stored readStore(const std::filesystem::path& dataDir) {
    test::StoredData data(dataDir, device);
    Stored stored;
    const std::string key = "Progress" + mLesson().clave();
    stored.listen = SaveOpenPlayerData::GetInt(key + "Listen");
    stored.order = SaveOpenPlayerData::GetInt(key + "Order");
    stored.coins = SaveOpenPlayerData::GetDecryptedString("SavedCoins", "0");
    // An entry of the saved list can be null; it is kept as an empty name, so the length and order
    // of the way back stay visible.
    for (const auto& scene : SaveOpenPlayerData::GetStringArray("NameNivelGuardado", {}))
        stored.backStack.push_back(scene.value_or(""));
    return stored;
}

using Names = std::vector<std::string>;

} // namespace

TEST(CourseFlow, FromWelcomeTheListenTestStoresAHundredAndOneCoinAndGoesBackToTheMenu) {
    test::TemporaryFolder folder;
    auto script = writeScript(folder, "listen.txt", welcomeToNeptune(true) + listenAndBack());
    auto events = folder.path() / "listen.jsonl";
    auto run = runApp(folder, script, events, 6000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    EXPECT_EQ(test::eventValues(test::readEvents(events), "scene", "name"),
              (Names{"Inicio", "WELCOME", "SistemaSolar", "Nivel Neptuno", lessonScene, "Nivel Neptuno"}));
    Stored stored = readStore(folder.path());
    EXPECT_EQ(stored.listen, 100);
    EXPECT_EQ(stored.coins, "1");
    EXPECT_EQ(stored.backStack, (Names{"WELCOME", "SistemaSolar"})) << "the way back popped the menu";
}

TEST(CourseFlow, ListenThenOrderWithTwoWrongTouchesEndsWithNinetySixAndThreeCoins) {
    test::TemporaryFolder folder;
    const auto shot = folder.path() / "order-finished.png";
    // touchEveryAnswer ends in an unfinished screenshot action, so the path and line end must
    // follow it directly. Its {0, 3} puts a wrong touch before the first and the fourth question.
    auto script = writeScript(folder, "course.txt",
                              welcomeToNeptune(true) + listenAndBack() + toTheMLesson("Ordenar") +
                                  dragEveryCard() + touchEveryAnswer({0, 3}) + shot.string() + "\n");
    auto events = folder.path() / "course.jsonl";
    auto run = runApp(folder, script, events, 12000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    EXPECT_EQ(test::eventValues(test::readEvents(events), "scene", "name"),
              (Names{"Inicio", "WELCOME", "SistemaSolar", "Nivel Neptuno", lessonScene, "Nivel Neptuno",
                     lessonScene}));
    EXPECT_TRUE(std::filesystem::exists(shot)) << "the Order test reached its finish screen";
    Stored stored = readStore(folder.path());
    EXPECT_EQ(stored.listen, 100);
    EXPECT_EQ(stored.order, 96);
    // Listen alone gave 1 coin in the test above, so Order adds 2 here. This run ends inside the
    // lesson, which is why the menu is still on the way back.
    EXPECT_EQ(stored.coins, "3");
    EXPECT_EQ(stored.backStack, (Names{"WELCOME", "SistemaSolar", "Nivel Neptuno"}));
}
