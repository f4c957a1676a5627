/*
 * Checks how the app starts and how it ends when something is wrong: the first start with its
 * notice, a restart on the same data, bad arguments or script steps, and window mode without a
 * display. The start tests run input scripts through runApp and read the event log; the failure
 * tests pass raw arguments to AppRun::run and look at the exit code and the error text. In these
 * tests exit code 2 goes with a start that is refused, and 3 with a script step that cannot be
 * carried out.
 */
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace perico;
using test::runApp;
using test::writeScript;

namespace {

bool contains(const std::vector<std::string>& values, const std::string& wanted) {
    return std::find(values.begin(), values.end(), wanted) != values.end();
}

} // namespace

TEST(ShellFlow, FirstRunReachesTheWelcomeScreenAndTheAcceptedNoticeStaysAway) {
    test::TemporaryFolder folder;
    auto accept =
        writeScript(folder.path(), "accept.txt",
                    test::acceptNotice + "+1 screenshot " + (folder.path() / "welcome.png").string() + "\n");
    auto events = folder.path() / "first.jsonl";
    auto first = runApp(folder, accept, events, 600);
    ASSERT_EQ(first.exitCode, 0) << first.errors;

    auto lines = test::readEvents(events);
    // The scene events are compared as a whole list, so an extra scene or another order fails too.
    EXPECT_EQ(test::eventValues(lines, "scene", "name"), (std::vector<std::string>{"Inicio", "WELCOME"}));
    EXPECT_TRUE(contains(test::eventValues(lines, "overlay", "text"),
                         "Recomienda esta app a tus familiares o amigos"));
    auto written = test::eventValues(lines, "store", "key");
    // The script only accepts the notice and takes a picture, so the colour and letter case
    // records are written without the user choosing anything.
    for (const char* key : {"aspectration", "ColorFondoElegidoR", "ColorFondoElegidoG", "ColorFondoElegidoB",
                            "ColorFondoElegido", "MayusculaOminuscula", "AceptaPoliticaPrivacidad"})
        EXPECT_TRUE(contains(written, key)) << key;
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "welcome.png"));

    // A second start with the same data: the course button works as soon as the
    // script sees it usable, and afterwards there is no notice to accept.
    auto again = writeScript(folder.path(), "again.txt",
                             "+0 wait \"ButtonAprenderAleer\" tappable 15\n"
                             "+0 tap \"ButtonAprenderAleer\"\n"
                             "+2.6 tap \"ButtonAceptar\"\n");
    auto secondEvents = folder.path() / "second.jsonl";
    auto second = runApp(folder, again, secondEvents, 900);
    // Failure is the wanted result here: the script's last step taps the notice's button, and code
    // 3 with this message shows that the button is absent.
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_NE(second.errors.find("no active object is named \"ButtonAceptar\""), std::string::npos)
        << second.errors;
    // Reaching SistemaSolar shows that the course button worked and that the run failed only at
    // the step after it.
    EXPECT_EQ(test::eventValues(test::readEvents(secondEvents), "scene", "name"),
              (std::vector<std::string>{"Inicio", "WELCOME", "SistemaSolar"}));
}

TEST(ShellFlow, BadInputIsReportedWithAClearMessageAndAnExitCode) {
    test::TemporaryFolder folder;
    // One bad command line, with the exit code and a part of the error text it must give; "what"
    // only labels a failed check.
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    };
    // The script itself is well formed, so the error comes up only when the tap is due, at 0.1 s,
    // and the code is 3, not 2.
    auto unknown = writeScript(folder.path(), "unknown.txt", "0.1 tap \"NoSuchButton\"\n");
    const Case cases[] = {
        {"unknown flag", {"--headless", "--bogus"}, 2, "unknown flag \"--bogus\""},
        {"missing script", {"--headless", "--input", "/nonexistent/script"}, 2, "does not exist"},
        {"bad frames", {"--headless", "--frames", "zero"}, 2, "--frames takes a whole number"},
        {"unknown object",
         {"--headless", "--frames", "30", "--input", unknown.string()},
         3,
         "no active object is named \"NoSuchButton\""},
        {"unknown scene",
         {"--headless", "--scene", "Nowhere"},
         2,
         "no scene is named \"Nowhere\"; the scenes are"},
    };
    for (const Case& c : cases) {
        // The case is const, so its arguments are copied before the data folder is added. That
        // folder keeps the runs that do start inside the temporary directory.
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--data-dir", folder.path().string()});
        auto run = test::AppRun::run(PERICO_BINARY, arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.errors;
        // Looks for a part of the text only, so the list of scenes that follows "the scenes are"
        // can change freely.
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.what << ": " << run.errors;
    }
}

// Both display variables are removed from this process's environment before the app is run, and
// they stay unset for tests that run later in the same process.
TEST(ShellFlow, WindowModeWithoutADisplayPointsAtHeadless) {
    test::TemporaryFolder folder;
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // Leaving out --headless is what asks for a window; the error has to name that flag as the way
    // out.
    auto run = test::AppRun::run(PERICO_BINARY, {"--data-dir", folder.path().string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("--headless"), std::string::npos) << run.errors;
}
