// The parents' "Contenido" page: with only the table of 5 left asked, "Menu
// Tablas" shows every other table locked, with its padlock and no play button.

#include "Scenes/Padres/PadresScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scenes/Tablas/TablasMenuScene.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace perico;

namespace {

// The identity of the in-process test platform, so that its store reads the run's records.
constexpr const char* device = "TestDevice_TestModel";

// True only when exactly one object bears the name and it is active along with its parents. A
// missing object, a duplicated name and a hidden object all give false.
bool shown(test::TestEngine& test, const std::string& name) {
    std::vector<SceneObject*> found = test.engine().findAll(name, true);
    return found.size() == 1 && found.front()->activeInHierarchy();
}

} // namespace

TEST(ParentsContentFlow, WithOnlyTheTableOfFiveTheOthersAreLocked) {
    const auto& tables = SceneCatalog::course().tablas().tablas();
    std::string script = test::acceptNotice +
                         "+0 wait \"ButtonEditarLecciones\" interactable 15\n"
                         "+0.3 drag \"ButtonEditarLecciones\" \"ButtonEditarLecciones\" 2.5\n"
                         "+0 wait \"ButtonAbrirEditor\" tappable 15\n";
    // One leftward swipe for each page before the wanted one, so the script follows contentPage if
    // the pages are reordered: a value of 3 would write three drags.
    for (int page = 0; page < PadresScene::contentPage; ++page)
        script += "+1.2 drag 1000 300 300 300 0.4\n";
    // The toggle of the 5 is waited for but not tapped. It only proves that the swipes ended on
    // the right page before the others are switched off.
    script += "+1.2 wait \"ToggleTabla (5)\" tappable 10\n";
    for (const auto& table : tables)
        if (table.numero() != 5)
            script += "+0.3 tap \"ToggleTabla (" + std::to_string(table.numero()) + ")\"\n";
    // The padlock waited for is that of the first table in the course, so this step relies on that
    // table not being the 5, which stays unlocked.
    script += "+0.5 tap \"ButtonAtras\"\n+0 wait \"ButtonTablas\" tappable 15\n+0.3 tap \"ButtonTablas\"\n"
              "+0 wait \"CandadoTabla" +
              std::to_string(tables.front().numero()) + "\" active 15\n";
    test::TemporaryFolder folder;
    auto run = test::runApp(folder, test::course::writeScript(folder, "tables.txt", script), {}, 2400,
                            {"--device", device});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    test::TestEngine test;
    // The run's records must be in place before the scene starts, because the menu is built from
    // the stored choices. The engine comes first, as it owns the destination folder.
    std::filesystem::copy(folder.path(), test.dataDir(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    SceneCatalog::addAll(test.engine().sceneLoader());
    test.engine().startWith(TablasMenuScene::name);
    test.frames(2);
    for (const auto& table : tables) {
        const std::string n = std::to_string(table.numero());
        SCOPED_TRACE("table " + n);
        // Button and padlock are checked apart, so a table showing both or neither fails. The 5
        // needs the button alone, the 3 the padlock alone.
        EXPECT_EQ(shown(test, "ButtonTabla" + n), table.numero() == 5);
        EXPECT_EQ(shown(test, "CandadoTabla" + n), table.numero() != 5);
    }
}
