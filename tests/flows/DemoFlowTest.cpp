/*
 * Runs the program as a separate process to check its command line and its smallest scripted scene
 * change. One test taps a button and looks at the events and at a pixel of a screenshot; the
 * others start the program wrongly and expect an exit code together with a message on the error
 * output.
 */
#include "platform/render/Surface.h"
#include "platform/host/SdlRuntime.h"
#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace perico;

namespace {

// The unnamed stream is closed at the end of its statement, so the text is on disk before the app
// opens the file. The name is fixed: a second call for the same folder replaces the first script.
std::filesystem::path writeScript(const std::filesystem::path& folder, const std::string& text) {
    std::filesystem::path file = folder / "script.txt";
    std::ofstream(file) << text;
    return file;
}

} // namespace

TEST(DemoFlow, ButtonLoadsTheSecondSceneAfterItsDelayedCall) {
    test::TemporaryFolder folder;
    // The screenshot comes one second after the tap, which leaves time for the button's delayed
    // call and the scene change.
    auto script = writeScript(folder.path(), "# press the button, then wait for the next scene\n"
                                             "0.5 tap \"ButtonEmpezar\"\n"
                                             "+1.0 screenshot " + (folder.path() / "second.png").string() + "\n");
    auto events = folder.path() / "events.jsonl";
    auto run = test::AppRun::run(PERICO_BINARY, {"--headless", "--frames", "90", "--data-dir", folder.path().string(),
                                                 "--input", script.string(), "--events", events.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(test::eventValues(test::readEvents(events), "scene", "name"),
              (std::vector<std::string>{"Demo", "DemoSegunda"}));
    // Declared before the surface, so it is destroyed after it.
    SdlRuntime sdl(false);
    Surface shot = Surface::load(folder.path() / "second.png");
    EXPECT_EQ(shot.pixel(20, 20), (Color32{140, 91, 204, 255}));   // the second scene's sky
}

TEST(DemoFlow, BadInputIsReportedWithAClearMessageAndAnExitCode) {
    test::TemporaryFolder folder;
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    };
    auto unknown = writeScript(folder.path(), "0.1 tap \"NoSuchButton\"\n");
    // The exit code tells the kinds of failure apart: 2 for a bad command line, 3 for a script
    // action that fails while the app runs, 1 for a scene that does not exist.
    const Case cases[] = {
        {"unknown flag", {"--headless", "--bogus"}, 2, "unknown flag \"--bogus\""},
        {"missing script", {"--headless", "--input", "/nonexistent/script"}, 2, "does not exist"},
        {"bad frames", {"--headless", "--frames", "zero"}, 2, "--frames takes a whole number"},
        {"unknown object", {"--headless", "--frames", "30", "--input", unknown.string()}, 3,
         "no active object is named \"NoSuchButton\""},
        {"unknown scene", {"--headless", "--scene", "Nowhere"}, 1, "no scene is named \"Nowhere\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // Each case also gets the temporary data folder, so that no run touches the user's own
        // data.
        arguments.insert(arguments.end(), {"--data-dir", folder.path().string()});
        auto run = test::AppRun::run(PERICO_BINARY, arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.errors;
        // The message may be surrounded by other text, so it is searched for rather than compared
        // whole.
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.what << ": " << run.errors;
    }
}

// Both variables are removed from the test's own process and stay unset for tests that run after
// it in the same process. Without a display the error must name the flag that works there.
TEST(DemoFlow, WindowModeWithoutADisplayPointsAtHeadless) {
    test::TemporaryFolder folder;
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    auto run = test::AppRun::run(PERICO_BINARY, {"--data-dir", folder.path().string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("--headless"), std::string::npos) << run.errors;
}
