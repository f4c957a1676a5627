// The parents' music switch, set on the "Sonido" page, holds across a restart:
// the next start plays no music at all.

#include "Scenes/Common/Sounds.h"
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

namespace {

// StoredData opens the data folder under this device name when the test looks up the stored
// switch.
constexpr const char* device = "Tableta_Prueba";

// A swipe from x 1000 to x 300 at y 300, taking 0.4 s. It carries no time of its own: the caller
// puts "+1.2 " or the like in front, and the line break at its end lets the next step follow.
const std::string nextPage = "drag 1000 300 300 300 0.4\n";

// Gathers the clip of every sound event and looks for the music's. A log without sound events also
// gives false, so a false result says something only if the run is known to have logged events.
bool playedMusic(const std::filesystem::path& events) {
    auto clips = test::eventValues(test::readEvents(events), "sound", "clip");
    return std::find(clips.begin(), clips.end(), Sounds::music) != clips.end();
}

// Both starts go through here with the same folder, which is how the second one finds what the
// first one stored.
test::AppRun start(const test::TemporaryFolder& folder, const std::filesystem::path& events,
                   const std::filesystem::path& script) {
    return test::runApp(folder, script, events, 900);
}

} // namespace

TEST(ParentsSoundFlow, WithTheMusicSwitchedOffTheNextStartPlaysNoMusic) {
    test::TemporaryFolder folder;
    auto first = folder.path() / "first.jsonl";
    // Dragging the button onto itself holds it down for 2.5 s, and only then does the script wait
    // for ButtonAbrirEditor. Two swipes, with 1.2 s after each for the strip to settle, lead to
    // the page with the switch.
    auto run = start(
        folder, first,
        test::course::writeScript(folder, "off.txt",
                                  test::acceptNotice +
                                      "+0 wait \"ButtonEditarLecciones\" interactable 15\n"
                                      "+0.3 drag \"ButtonEditarLecciones\" \"ButtonEditarLecciones\" 2.5\n"
                                      "+0 wait \"ButtonAbrirEditor\" tappable 15\n"
                                      "+0.5 " +
                                      nextPage + "+1.2 " + nextPage +
                                      "+1.2 wait \"ToggleSinMusica\" tappable 10\n"
                                      "+0.3 tap \"ToggleSinMusica\"\n"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(playedMusic(first)) << "the music plays until it is switched off";
    {
        // The block ends the life of this StoredData before the app starts again on the same
        // folder.
        test::StoredData stored(folder.path(), device);
        ASSERT_EQ(SaveOpenPlayerData::GetString(std::string(ClavesGuardado::SinMusica.nombre), ""), "Yes");
    }

    auto second = folder.path() / "second.jsonl";
    // The second wait, 3 s after the first, keeps the app on the welcome screen long enough for
    // music to show up in the log.
    auto restart = start(folder, second,
                         test::course::writeScript(folder, "again.txt",
                                                   "+0 wait \"ButtonAprenderAleer\" tappable 15\n"
                                                   "+3 wait \"ButtonAprenderAleer\" tappable 5\n"));
    ASSERT_EQ(restart.exitCode, 0) << restart.errors;
    EXPECT_FALSE(playedMusic(second));
    // Without this, a log with nothing in it would pass the check for no music.
    EXPECT_FALSE(test::readEvents(second).empty());
}
