// The parents' kiosk mode: set on the "Pantalla" page or by --kiosk, the app stays
// full screen, the welcome screen has no quit or settings button, Escape twice
// does not quit, and the gate still leads to the parents' area.

#include "Scenes/Padres/PadresScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scenes/Welcome/WelcomeScene.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace perico;

namespace {

using test::acceptNotice;
// The hold is written as a drag that starts and ends on the same button. Its 2.5 seconds must
// outlast the time the gate asks for, or the parents' area would not open. The last wait makes
// sure the area has arrived before further steps are added to the script.
const std::string throughTheGate = "+0 wait \"ButtonEditarLecciones\" interactable 15\n"
                                   "+0.3 drag \"ButtonEditarLecciones\" \"ButtonEditarLecciones\" 2.5\n"
                                   "+0 wait \"ButtonAbrirEditor\" tappable 15\n";

// What one launch leaves behind: the process result, with its exit code and error text, and the
// events it logged.
struct Outcome {
    test::AppRun app;
    std::vector<nlohmann::json> events;
};

// Plays one script in a separate process of the real app. The settings live in the folder, so two
// calls with the same folder act as a restart, while a new folder is a fresh install.
Outcome run(const test::TemporaryFolder& folder, const std::string& name, const std::string& script,
            std::vector<std::string> extra = {}) {
    // Script and event log take their names from the run, so a second launch in the same folder
    // does not overwrite those of the first.
    const auto events = folder.path() / (name + ".jsonl");
    std::vector<std::string> arguments{"--headless",
                                       "--frames",
                                       "1800",
                                       "--data-dir",
                                       folder.path().string(),
                                       "--device",
                                       "Tableta_Prueba",
                                       "--input",
                                       test::course::writeScript(folder, name + ".txt", script).string(),
                                       "--events",
                                       events.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    Outcome outcome{test::AppRun::run(PERICO_BINARY, arguments), {}};
    // The log can be read only now, once the app has ended, which is why the outcome starts with
    // an empty list.
    outcome.events = test::readEvents(events);
    return outcome;
}

bool has(const std::vector<std::string>& values, const std::string& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Escape twice on the welcome screen, then a screenshot that a quit would not reach, then the gate.
std::string escapeTwiceThenTheGate(const std::filesystem::path& late) {
    return "+0 wait \"ButtonAprenderAleer\" tappable 15\n+1.5 key escape\n+0.3 key escape\n"
           "+3 screenshot " +
           late.string() + "\n" + throughTheGate;
}

} // namespace

// Two launches share one folder: the first sets the kiosk by hand, the second has no flag and must
// find it in the stored settings.
TEST(ParentsScreenFlow, TheKioskSetOnItsPageHoldsAcrossARestartAndOnlyTheGateLeadsOut) {
    test::TemporaryFolder folder;
    std::string toScreenPage;
    for (int page = 0; page < PadresScene::screenPage; ++page)
        toScreenPage += "+1.2 drag 1000 300 300 300 0.4\n";
    Outcome set = run(folder, "set",
                      acceptNotice + throughTheGate + toScreenPage +
                          "+1.2 wait \"ToggleModoKiosco\" tappable 10\n+0.3 tap \"ToggleModoKiosco\"\n"
                          "+1 wait \"ButtonAtras\" tappable 10\n+0.3 tap \"ButtonAtras\"\n");
    ASSERT_EQ(set.app.exitCode, 0) << set.app.errors;
    // This log comes from the launch that ticked the toggle, so full screen took effect without a
    // restart.
    EXPECT_TRUE(has(test::eventValues(set.events, "screen", "fullscreen"), "yes")) << "heard at once";

    const auto late = folder.path() / "late.png";
    // The notice is not accepted again, because the first launch already stored that in the same
    // folder.
    Outcome again = run(folder, "again", escapeTwiceThenTheGate(late));
    ASSERT_EQ(again.app.exitCode, 0) << again.app.errors;
    EXPECT_TRUE(has(test::eventValues(again.events, "screen", "kiosk"), "yes"));
    // The script takes the screenshot three seconds after the second Escape, so the file exists
    // only if the app was still running by then.
    EXPECT_TRUE(std::filesystem::exists(late)) << "Escape twice did not quit";
    EXPECT_TRUE(has(test::eventValues(again.events, "scene", "name"), PadresScene::name))
        << "the gate leads out";
}

TEST(ParentsScreenFlow, TheKioskFlagNeedsNoSettingAndKeepsTheWindowFull) {
    test::TemporaryFolder folder;
    const auto late = folder.path() / "late.png";
    // A fresh folder holds no kiosk setting, so the flag alone must bring it about. It also means
    // the notice has to be accepted first.
    Outcome kiosk = run(folder, "kiosk", acceptNotice + escapeTwiceThenTheGate(late), {"--kiosk"});
    ASSERT_EQ(kiosk.app.exitCode, 0) << kiosk.app.errors;
    // The whole list is compared, not just searched: full screen is reported once and no later
    // event takes it back.
    EXPECT_EQ(test::eventValues(kiosk.events, "screen", "fullscreen"), (std::vector<std::string>{"yes"}));
    EXPECT_TRUE(std::filesystem::exists(late)) << "Escape twice did not quit";
    EXPECT_TRUE(has(test::eventValues(kiosk.events, "scene", "name"), PadresScene::name));

    // Without the kiosk the same two presses quit.
    test::TemporaryFolder plain;
    const auto quit = plain.path() / "late.png";
    // The control run: same script and also full screen, but no kiosk. The absent screenshot shows
    // that two Escapes do quit, without which the check above would prove nothing. Its exit code
    // is not checked, as quitting cuts the script short.
    Outcome free = run(plain, "plain", acceptNotice + escapeTwiceThenTheGate(quit), {"--fullscreen"});
    EXPECT_FALSE(std::filesystem::exists(quit));
    EXPECT_EQ(test::eventValues(free.events, "screen", "fullscreen"), (std::vector<std::string>{"yes"}));
}

TEST(ParentsScreenFlow, InTheKioskTheWelcomeScreenHasNoQuitOrSettingsButton) {
    for (bool kiosk : {false, true}) {
        SCOPED_TRACE(kiosk ? "kiosk" : "no kiosk");
        test::TestEngine test;
        // Storing the acceptance directly spares this test the notice. Each pass has its own
        // engine, so the settings are written again every time.
        SaveOpenPlayerData::SetBool(std::string(ClavesGuardado::AceptaPoliticaPrivacidad.nombre), true);
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::ModoKiosco.nombre), kiosk ? "Yes" : "Null");
        SceneCatalog::addAll(test.engine().sceneLoader());
        test.engine().startWith(WelcomeScene::name);
        test.frames(2);
        for (const char* name : {"ButtonSalir", "ButtonAjustes"}) {
            // The search includes inactive objects, so both buttons must be found once in either
            // mode. The kiosk switches them off rather than leaving them out, and activeSelf reads
            // the button's own state, whatever its parents do.
            std::vector<SceneObject*> found = test.engine().findAll(name, true);
            ASSERT_EQ(found.size(), 1u) << name;
            EXPECT_EQ(found.front()->activeSelf(), !kiosk) << name;
        }
    }
}
