/*
 * Goes from the welcome screen through the lesson finder to a lesson's Listen test, then checks
 * the logged events and the stored data. The lesson comes from the course catalogue, and its key,
 * scene and syllables supply the button to tap and the results to expect. The store is opened
 * twice on the app's folder: before the run to mark a tutorial as done, and after it to read what
 * the app wrote.
 */
#include "Scenes/Planetas/PlanetNames.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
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
// The Neptune menu's tutorial has two steps; done, every menu opens at its stored step.
constexpr int neptuneTutorialSteps = 2;

// The scene name must be that of a planet in the course, because the result is dereferenced
// without a check.
const Planeta& urano() {
    return *SceneCatalog::course().planetaDeEscena("Nivel Urano");
}

// The finder's list, scrolled up slowly by 300 pixels, brings its eighth entry into view.
std::string findTheNLesson(const std::string& listenButton) {
    // Waits for each screen's own button before tapping. The entry's number is fixed, so lessons
    // added or moved ahead of it in the finder would make this open another one. The last wait
    // gives the Listen test up to 40 s to show the object numbered 9.
    return test::acceptNotice +
           "+0 wait \"ButtonAprenderAleer\" tappable 15\n"
           "+0.3 tap \"ButtonAprenderAleer\"\n"
           "+0 wait \"ButtonAtras\" interactable 15\n"
           "+0.3 tap \"ButtonBuscadorLecciones\"\n"
           "+0.8 drag 860 580 860 280 1.0\n"
           "+1.5 tap \"EntradaBuscador (8)\"\n"
           "+0 wait \"" +
           listenButton +
           "\" tappable 15\n"
           "+0.3 tap \"" +
           listenButton +
           "\"\n"
           "+0 wait \"SilabaEscuchar (9)\" active 40\n";
}

} // namespace

TEST(FinderFlow, TheFindersEntryOfUranosThirdLessonOpensItsMenuOnItAndItsListenButtonPlaysIt) {
    test::TemporaryFolder folder;
    {
        // The block closes the store before the app is started on the same folder.
        test::StoredData store(folder.path(), device);
        SaveOpenPlayerData::SetInt("AyudaMenuPlanetaNeptuno", neptuneTutorialSteps);
    }
    // Counted from 0, so 2 is the third lesson; at throws if the planet has fewer. The title check
    // that follows stops the test if the course no longer has the n there.
    const Leccion& lesson = urano().lecciones().at(2);
    ASSERT_EQ(lesson.titulo(), "La n");
    const std::string listenButton = "ButtonEscuchar" + lesson.clave();
    const auto script = folder.path() / "finder.txt";
    std::ofstream(script) << findTheNLesson(listenButton);
    const auto events = folder.path() / "finder.jsonl";
    auto run = test::runApp(folder, script, events, 3000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const auto lines = test::readEvents(events);
    EXPECT_EQ(
        test::eventValues(lines, "scene", "name"),
        (std::vector<std::string>{"Inicio", "WELCOME", "SistemaSolar", "Nivel Urano", lesson.escena()}));
    // The lesson's syllables are heard: the Listen test of the n lesson plays.
    const auto clips = test::eventValues(lines, "sound", "clip");
    // The order and the number of repeats are left open; each syllable must be heard at least
    // once.
    for (const std::string& syllable : lesson.silabas())
        EXPECT_NE(std::find(clips.begin(), clips.end(), syllable), clips.end()) << syllable;

    test::StoredData store(folder.path(), device);
    // The stored step also counts from 0, so it equals the index used to pick the lesson above.
    EXPECT_EQ(SaveOpenPlayerData::GetInt(PlanetNames::stepKey(urano())), 2);
    // The empty default makes a key that was not written fail the comparison.
    EXPECT_EQ(SaveOpenPlayerData::GetString("ObjetosPruebasAprenderLeer", ""), "objetosEscuchar");
}
