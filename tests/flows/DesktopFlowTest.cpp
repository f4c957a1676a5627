// The app as a desktop user meets it: the back key, a quiet terminal, the privacy
// policy shipped with the app.

#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace perico;

namespace {

using Names = std::vector<std::string>;

// Keeps the process result beside the parsed events, because the tests judge a run by both: the
// exit code and terminal output from app, and the order of scenes, overlays and addresses from
// events.
struct Outcome {
    test::AppRun app;
    std::vector<nlohmann::json> events;
};

// Writes the script, runs the app on it headless and reads back what it logged. The script, the
// events and the app's own data share the test's folder, and the file names come from name, so a
// second run in the same folder needs another name to keep the first one's files. The exit code is
// left for the caller to check.
Outcome runScript(const test::TemporaryFolder& folder, const std::string& name, const std::string& script,
                  int frames) {
    const auto file = folder.path() / (name + ".txt");
    const auto events = folder.path() / (name + ".jsonl");
    // The unnamed stream is closed at the end of this statement, so the script is complete on disk
    // before the app starts reading it.
    std::ofstream(file) << script;
    Outcome run;
    run.app =
        test::AppRun::run(PERICO_BINARY, {"--headless", "--frames", std::to_string(frames), "--data-dir",
                                          folder.path().string(), "--device", "Tableta_Prueba", "--input",
                                          file.string(), "--events", events.string()});
    run.events = test::readEvents(events);
    return run;
}

using test::acceptNotice;

} // namespace

// Walks down to Neptune's menu and back with Escape, then times the presses on the welcome screen.
// The press 2.5 s after the first counts as a new first press. The next one follows it after 0.8 +
// 0.2 = 1 s, inside the 2 s window, and quits.
TEST(DesktopFlow, EscapeGoesBackThroughTheMenusAndQuitsOnlyWhenPressedTwice) {
    test::TemporaryFolder folder;
    const auto late = folder.path() / "late.png";
    Outcome run =
        runScript(folder, "back",
                  acceptNotice +
                      "+0 wait \"ButtonAprenderAleer\" tappable 15\n+0.3 tap \"ButtonAprenderAleer\"\n"
                      "+0 wait \"ButtonNeptuno\" tappable 15\n+0.3 tap \"ButtonNeptuno\"\n"
                      // Each scene's own object, then the time the overlay takes to release the buttons.
                      "+0 wait \"TituloPlaneta\" active 15\n+1.5 key escape\n"
                      "+0 wait \"ButtonNeptuno\" active 15\n+1.5 key escape\n"
                      "+0 wait \"ButtonAprenderAleer\" active 15\n+1.5 key escape\n"
                      "+2.5 key escape\n" // too late to count as the second press
                      "+0.8 screenshot " +
                      (folder.path() / "asked.png").string() +
                      "\n"
                      "+0.2 key escape\n"
                      "+3 screenshot " +
                      late.string() + "\n",
                  3000);
    ASSERT_EQ(run.app.exitCode, 0) << run.app.errors;
    // A scene that Escape returns to is logged again, which is why SistemaSolar and WELCOME appear
    // twice. The presses on the welcome screen add no scene.
    EXPECT_EQ(test::eventValues(run.events, "scene", "name"),
              (Names{"Inicio", "WELCOME", "SistemaSolar", "Nivel Neptuno", "SistemaSolar", "WELCOME"}));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "asked.png"))
        << "one press, or two 2.5 s apart, do not quit";
    // This picture is due 3 s after the quitting press, so the file can exist only if the app was
    // still running then.
    EXPECT_FALSE(std::filesystem::exists(late)) << "two presses within 2 s quit before the last screenshot";
}

// The same timing as for Escape, driven by the button: the second tap comes at least 2.5 s after
// the first and asks again, the third comes 1 s after the second and quits.
TEST(DesktopFlow, TheWelcomeScreensXAsksForASecondTapAsEscapeDoes) {
    test::TemporaryFolder folder;
    const auto asked = folder.path() / "asked.png";
    const auto late = folder.path() / "late.png";
    Outcome run = runScript(folder, "x",
                            acceptNotice +
                                "+0 wait \"ButtonSalir\" interactable 15\n+1 tap \"ButtonSalir\"\n"
                                "+0 wait \"AvisoSalir\" active 1\n"
                                "+2.5 tap \"ButtonSalir\"\n" // too late: asks again
                                "+0.8 screenshot " +
                                asked.string() +
                                "\n"
                                "+0.2 tap \"ButtonSalir\"\n"
                                "+3 screenshot " +
                                late.string() + "\n",
                            3000);
    ASSERT_EQ(run.app.exitCode, 0) << run.app.errors;
    EXPECT_TRUE(std::filesystem::exists(asked)) << "one tap, or two 2.5 s apart, do not quit";
    EXPECT_FALSE(std::filesystem::exists(late)) << "two taps within 2 s quit";
    // Counted over the whole run, so a missing overlay fails as well as one repeated by the later
    // taps.
    EXPECT_EQ(std::ranges::count(test::eventValues(run.events, "overlay", "text"),
                                 "¡La educación inicia en el hogar!"),
              1);
}

// The script leaves out acceptNotice, since the policy is opened from a first start on an empty
// folder.
TEST(DesktopFlow, AFreshRunIsQuietAndThePolicyIsAPageOfTheApp) {
    test::TemporaryFolder folder;
    Outcome run =
        runScript(folder, "policy",
                  "+0 wait \"ButtonLeerPolitica\" tappable 15\n+0.3 tap \"ButtonLeerPolitica\"\n", 900);
    ASSERT_EQ(run.app.exitCode, 0) << run.app.errors;
    EXPECT_EQ(run.app.errors, "") << "nothing on the terminal";
    const auto addresses = test::eventValues(run.events, "url", "address");
    // Stops the test here unless exactly one address was logged, because the next lines index the
    // first element.
    ASSERT_EQ(addresses.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(addresses[0].rfind("file:///", 0), 0u) << addresses[0];
    EXPECT_TRUE(std::filesystem::is_regular_file(addresses[0].substr(std::string("file://").size())))
        << addresses[0];
    std::ifstream log(folder.path() / "perico.log");
    std::string line, all;
    while (std::getline(log, line))
        all += line + "\n";
    // The message about the advertisement belongs in the log; the check above has already shown
    // that it did not reach the terminal.
    EXPECT_NE(all.find("interstitial ad failed to load an ad"), std::string::npos)
        << "said once, in the log file";
}
