#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/services/Platform.h"
#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace perico;

namespace {

constexpr const char* device = "Tableta_Prueba";
constexpr const char* lessonScene = "LeccionMaMeMiMoMu";

const Leccion& mLesson() {
    return *SceneCatalog::course().leccionDeEscena(lessonScene);
}

std::string indexed(const char* name, std::size_t index) {
    return "\"" + std::string(name) + " (" + std::to_string(index) + ")\"";
}

// The Neptune menu opens at its first lesson; one swipe brings the m lesson to the middle.
std::string toTheMLesson(const char* test) {
    const std::string button = std::string("\"Button") + test + mLesson().clave() + "\"";
    return "+0 wait " + button +
           " interactable 15\n"
           "+0.3 drag 900 400 500 400 0.4\n"
           "+1.5 tap " +
           button + "\n";
}

std::string welcomeToNeptune(bool firstRun) {
    std::string script;
    if (firstRun) script += "+0 wait \"ButtonAceptar\" interactable 15\n+0.5 tap \"ButtonAceptar\"\n";
    return script + "+0 wait \"ButtonAprenderAleer\" interactable 15\n"
                    "+0.3 tap \"ButtonAprenderAleer\"\n"
                    "+0 wait \"ButtonNeptuno\" interactable 15\n"
                    "+0.3 tap \"ButtonNeptuno\"\n";
}

// The Listen test runs by itself; its finish screen's button goes back to the menu.
std::string listenAndBack() {
    return toTheMLesson("Escuchar") +
           "+0 wait \"ScreenFinishEscuchar\" active 60\n"
           "+1.5 tap \"ButtonContinuar\"\n"
           "+0 wait \"ButtonEscuchar" +
           mLesson().clave() + "\" interactable 15\n";
}

// Each card straight from the middle onto the first free slot of its syllable: the
// ring leaves every such path clear of the other slots.
std::string dragEveryCard() {
    const auto& cards = mLesson().tarjetasOrdenar();
    const auto& slots = mLesson().casillasOrdenar();
    std::set<std::size_t> filled;
    std::ostringstream script;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        std::size_t j = 0;
        while (filled.count(j) || slots[j] != cards[k])
            ++j;
        filled.insert(j);
        // The first card waits for the scene-load cover to lift, the others grow in.
        script << "+0 wait " << indexed("SilabaOrdenar", k) << " active 15\n"
               << (k == 0 ? "+1.5" : "+0.6") << " drag " << indexed("SilabaOrdenar", k) << " "
               << indexed("Casilla", j) << " 0.6\n";
    }
    return script.str();
}

// Question k asks the syllable of button k; before the questions in `missed` a
// button of another syllable is touched first.
std::string touchEveryAnswer(const std::set<std::size_t>& missed) {
    const auto buttons = mLesson().botonesTocar();
    std::ostringstream script;
    script << "+0 wait \"Carita\" active 20\n";
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        script << "+0.5 wait " << indexed("SilabaTocar", k) << " interactable 20\n";
        if (missed.count(k)) {
            std::size_t wrong = k + 1;
            while (buttons[wrong] == buttons[k])
                ++wrong;
            script << "+0.2 tap " << indexed("SilabaTocar", wrong) << "\n+1.5";
        } else {
            script << "+0.2";
        }
        script << " tap " << indexed("SilabaTocar", k) << "\n";
    }
    return script.str() + "+0 wait \"ScreenFinishOrdenar\" active 20\n+1 screenshot ";
}

std::filesystem::path writeScript(const test::TemporaryFolder& folder, const std::string& name,
                                  const std::string& text) {
    std::filesystem::path file = folder.path() / name;
    std::ofstream(file) << text;
    return file;
}

test::AppRun runApp(const test::TemporaryFolder& folder, const std::filesystem::path& script,
                    const std::filesystem::path& events, int frames) {
    return test::AppRun::run(PERICO_BINARY, {"--headless", "--frames", std::to_string(frames), "--data-dir",
                                             folder.path().string(), "--device", device, "--seed", "7",
                                             "--input", script.string(), "--events", events.string()});
}

struct Stored {
    int listen = 0;
    int order = 0;
    std::string coins;
    std::vector<std::string> backStack;
};

Stored readStore(const std::filesystem::path& dataDir) {
    PlatformOptions options;
    options.dataDir = dataDir;
    options.deviceIdentity = device;
    options.echoLog = false;
    Platform platform(options);
    PlatformScope scope(platform);
    Stored stored;
    const std::string key = "Progress" + mLesson().clave();
    stored.listen = SaveOpenPlayerData::GetInt(key + "Listen");
    stored.order = SaveOpenPlayerData::GetInt(key + "Order");
    stored.coins = SaveOpenPlayerData::GetDecryptedString("SavedCoins", "0");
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
    EXPECT_EQ(stored.coins, "3");
    EXPECT_EQ(stored.backStack, (Names{"WELCOME", "SistemaSolar", "Nivel Neptuno"}));
}
