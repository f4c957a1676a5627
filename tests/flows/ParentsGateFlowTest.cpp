// The parents' gate on a first run: it opens the parents' area, whose "Grabar"
// page leads to the editor, and none of it is a step of the child's welcome
// tutorial, which waits for "Aprender a leer".

#include "Scenes/Editor/EditorScene.h"
#include "Scenes/Padres/PadresScene.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace perico;

TEST(ParentsGateFlow, TheGateOpensTheParentsAreaAndItsEditorAndLeavesTheWelcomeTutorialForTheChild) {
    constexpr const char* device = "Tableta_Prueba";
    test::TemporaryFolder folder;
    auto events = folder.path() / "events.jsonl";
    auto script = test::course::writeScript(
        folder, "gate.txt",
        test::acceptNotice + "+0 wait \"AyudaWelcome-1\" active 15\n"
                             "+0.5 drag \"ButtonEditarLecciones\" \"ButtonEditarLecciones\" 2.6\n"
                             "+0 wait \"ButtonAbrirEditor\" tappable 15\n"
                             "+0.5 tap \"ButtonAbrirEditor\"\n"
                             "+4 wait \"ListaLecciones\" active 10\n");
    auto run = test::runApp(folder, script, events, 1500);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    auto scenes = test::eventValues(test::readEvents(events), "scene", "name");
    auto area = std::find(scenes.begin(), scenes.end(), PadresScene::name);
    ASSERT_NE(area, scenes.end()) << "the gate opened the parents' area";
    ASSERT_NE(std::find(area, scenes.end(), EditorScene::name), scenes.end())
        << "its Grabar page opened the editor";
    test::StoredData stored(folder.path(), device);
    EXPECT_EQ(SaveOpenPlayerData::GetInt(std::string(ClavesGuardado::AyudaWelcome.nombre)), 0)
        << "«Toca Aprender a leer» is still to do";
}
