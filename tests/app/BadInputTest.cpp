// The app refuses input it cannot follow (exit 2, a message naming what is wrong)
// before it runs, instead of running and quietly doing something else.

#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace perico;

namespace {

// One run the app must refuse: what it is given, and the text its error output must contain. A
// case brings a script, extra flags or both.
struct Case {
    std::string scriptText; // empty: no script of our own
    std::vector<std::string> flags;
    std::string named; // a part of the message
};

// Runs the app on the case's script and flags; it must exit 2 and name what is wrong.
void expectRefused(const test::TemporaryFolder& folder, const Case& c, const char* frames) {
    SCOPED_TRACE(c.named);
    const std::filesystem::path script = folder.path() / "script.txt";
    std::vector<std::string> arguments = {"--headless", "--frames", frames, "--data-dir",
                                          folder.path().string()};
    // Without a script no --input is passed here, so the flags alone have to cause the refusal.
    if (!c.scriptText.empty()) {
        // The stream is a temporary and closes at the end of this statement, so the script is
        // fully on disk before the app starts.
        std::ofstream(script) << c.scriptText;
        arguments.insert(arguments.end(), {"--input", script.string()});
    }
    // The case's flags come after the common ones, so a case can give --frames a second time: the
    // one due at 0.2 s passes 30 first and then its own 10.
    arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
    auto run = test::AppRun::run(PERICO_BINARY, arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find(c.named), std::string::npos) << run.errors;
}

} // namespace

TEST(BadInput, ScreenshotsIntoMissingFoldersAndUnplayableScriptsExitTwoNamingThePathOrLine) {
    test::TemporaryFolder folder;
    const std::string missing = (folder.path() / "no" / "such" / "x.png").string();
    const Case cases[] = {
        {"", {"--screenshot", missing}, missing},
        {"0.1 screenshot " + missing + "\n", {}, "script.txt:1: cannot save a screenshot to " + missing},
        {"# drag\n0 drag 1 1 2 2 nan\n", {}, "script.txt:2: \"nan\" is not a duration"},
        {"-1 tap 10 10\n", {}, "script.txt:1: \"-1\" is not a time"},
    };
    for (const Case& c : cases) {
        expectRefused(folder, c, "10");
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "no")) << "no folder is made for a screenshot";
    }
}

TEST(BadInput, NumbersOutOfRangeUnknownScenesAndScriptsThatCannotBePlayedExitTwo) {
    test::TemporaryFolder folder;
    // Several numbers sit just past a limit: 16385 is one above 16384, and 4294967312 is 2^32 +
    // 16, which cut to 32 bits would become 16, an accepted size. In the last case +0.1 counts
    // from the action before it, so 0.1 + 0.1 gives the 0.2 s of the message.
    const Case cases[] = {
        {"", {"--frames", "3000000000"}, "--frames takes a whole number from 1 to 2147483647"},
        {"",
         {"--size", "4294967312x720"},
         "--size takes a whole number from 16 to 16384, not \"4294967312\""},
        {"", {"--size", "32000x32000"}, "not \"32000\""},
        {"", {"--size", "1280x16385"}, "not \"16385\""},
        {"", {"--seed", "99999999999999999999"}, "--seed takes a whole number from 0"},
        {"", {"--scene", "NOPE"}, "no scene is named \"NOPE\"; the scenes are"},
        {"", {"--input", folder.path().string()}, "is a folder, not a file"},
        {"0.1 key f13\n", {}, "script.txt:1: unknown key \"f13\" (escape, back,"},
        {"1 tap \"ButtonAceptar\n", {}, "script.txt:1: an unclosed quote"},
        {"0.1 tap 1 1\n+0.1 key back\n", {"--frames", "10"}, "script.txt:2: this action is due at 0.2 s"},
    };
    for (const Case& c : cases)
        expectRefused(folder, c, "30");
}

TEST(BadInput, AWaitThatRunsOutSaysHowLongItWaited) {
    test::TemporaryFolder folder;
    const std::filesystem::path script = folder.path() / "script.txt";
    std::ofstream(script) << "+0 wait \"Nada\" active 0.5\n";
    auto run = test::AppRun::run(PERICO_BINARY, {"--headless", "--frames", "60", "--data-dir",
                                                 folder.path().string(), "--input", script.string()});
    // Exit code 3 sets this apart from a refusal: the script was readable and failed only while it
    // was being played.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.errors.find("waited 0.5 s for \"Nada\""), std::string::npos) << run.errors;
}
