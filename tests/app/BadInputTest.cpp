// The app refuses input it cannot follow (exit 2, a message naming what is wrong)
// before it runs, instead of running and quietly doing something else.

#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace perico;

// Runs the real program once per case with a bad flag or a bad input script, then checks the exit
// code, the error text and that no folder appeared. Each run gets its own argument list, but all
// share one temporary folder, where a later script overwrites the earlier one.
TEST(BadInput, ScreenshotsIntoMissingFoldersAndUnplayableScriptsExitTwoNamingThePathOrLine) {
    test::TemporaryFolder folder;
    const std::string missing = (folder.path() / "no" / "such" / "x.png").string();
    const std::filesystem::path script = folder.path() / "script.txt";
    struct Case {
        std::string scriptText; // empty: no script
        std::vector<std::string> flags;
        std::string named;
    };
    const Case cases[] = {
        {"", {"--screenshot", missing}, missing},
        {"0.1 screenshot " + missing + "\n", {}, "script.txt:1: cannot save a screenshot to " + missing},
        {"# drag\n0 drag 1 1 2 2 nan\n", {}, "script.txt:2: \"nan\" is not a duration"},
        {"-1 tap 10 10\n", {}, "script.txt:1: \"-1\" is not a time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        std::vector<std::string> arguments = {"--headless", "--frames", "10", "--data-dir", folder.path().string()};
        // Only cases with a script get the --input flag.
        if (!c.scriptText.empty()) {
            std::ofstream(script) << c.scriptText;
            arguments.insert(arguments.end(), {"--input", script.string()});
        }
        arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
        auto run = test::AppRun::run(PERICO_BINARY, arguments);
        EXPECT_EQ(run.exitCode, 2);
        // The message may hold more text around the expected part.
        EXPECT_NE(run.errors.find(c.named), std::string::npos) << run.errors;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "no")) << "no folder is made for a screenshot";
    }
}
