// Two children set up in the parents' area: the first plays the vowels' Listen
// test; after a restart the second is chosen in "¿Quién juega?" and has nothing of
// the first's, whose report still shows 100.

#include "Scenes/Padres/PadresScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/Padres/PaginaDeNinos.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace perico;

namespace {

// Passed to the app and to the store tool alike, so that both work on the same stored data.
constexpr const char* device = "Tableta_Prueba";
// The command-line tool is expected in the same folder as the app's binary.
const std::filesystem::path storeTool = std::filesystem::path(PERICO_BINARY).parent_path() / "perico-store";

// Taps one key of the on-screen keyboard per character, 0.4 s apart: ANA becomes Letra A, Letra N,
// Letra A. It goes byte by byte, so the letters must be plain capitals without accents.
std::string typed(const std::string& letters) {
    std::string script;
    for (char letter : letters)
        script += "+0.4 tap \"Letra " + std::string(1, letter) + "\"\n";
    return script;
}

// Through the gate to the children's page, the last of the parents' area.
std::string toTheChildrensPage() {
    std::string script = "+0 wait \"ButtonEditarLecciones\" interactable 15\n"
                         "+0.3 drag \"ButtonEditarLecciones\" \"ButtonEditarLecciones\" 2.5\n"
                         "+0 wait \"ButtonAbrirEditor\" tappable 15\n";
    // Pages count from 0, so the page's index is also the number of swipes needed to reach it.
    // Taking it from the course keeps the script right when the number of pages before it changes.
    for (int page = 0; page < PadresScene::childrenPage(SceneCatalog::course()); ++page)
        script += "+1.2 drag 1000 300 300 300 0.4\n";
    return script + "+1.2 wait \"ButtonAnadirNino\" tappable 10\n";
}

// The fixed seed makes the app's random choices repeat from run to run. The caller passes the
// folder for the data and separate event files, so a second call on the same folder acts as a
// restart.
test::AppRun app(const test::TemporaryFolder& folder, const std::filesystem::path& script,
                 const std::filesystem::path& events) {
    return test::AppRun::run(PERICO_BINARY, {"--headless", "--frames", "7000", "--data-dir",
                                             folder.path().string(), "--device", device, "--seed", "7",
                                             "--input", script.string(), "--events", events.string()});
}

// The folder and device go first, then the command with its own options, for example --child 2 get
// int ProgressAEIOUListen.
test::AppRun store(const test::TemporaryFolder& folder, std::vector<std::string> command) {
    std::vector<std::string> arguments{"--data-dir", folder.path().string(), "--device", device};
    arguments.insert(arguments.end(), command.begin(), command.end());
    return test::AppRun::run(storeTool, arguments);
}

// The figure a report's line gives ("Monedas:   1", "  Las vocales   100 ...").
bool reportHas(const std::string& report, const std::string& line) {
    // Matches the text with its exact spacing. A line end in the searched text pins the figure as
    // the last thing on its line; it is left out where more columns follow.
    return report.find(line) != std::string::npos;
}

} // namespace

// The first run names both children and plays as Ana; the second starts again on the same folder
// and picks Luis. The store tool reads the data after each run, so the result is checked from
// outside the app.
TEST(FamiliesFlow, TwoChildrenEachWithTheirOwnProgressTheSecondChosenAfterARestart) {
    test::TemporaryFolder folder;
    const auto firstEvents = folder.path() / "first.jsonl";
    // ANA is typed before anything is added, because a fresh start already has one unnamed child.
    // The add button then creates the second, and the next letters go to that one.
    const auto first = test::course::writeScript(
        folder, "first.txt",
        "+0 wait \"ButtonAceptar\" tappable 15\n+0.5 tap \"ButtonAceptar\"\n" + toTheChildrensPage() +
            typed("ANA") + "+0.5 tap \"ButtonAnadirNino\"\n" + typed("LUIS") +
            "+0.5 tap \"ButtonAtras\"\n"
            "+0 wait \"ButtonAprenderAleer\" tappable 15\n+0.3 tap \"ButtonAprenderAleer\"\n"
            "+0 wait \"ButtonNeptuno\" tappable 15\n+0.3 tap \"ButtonNeptuno\"\n"
            "+0 wait \"ButtonEscucharAEIOU\" interactable 15\n+1.5 tap \"ButtonEscucharAEIOU\"\n"
            "+0 wait \"ScreenFinishEscuchar\" active 60\n+1.5 tap \"ButtonContinuar\"\n"
            "+0 wait \"ButtonEscucharAEIOU\" interactable 15\n");
    auto run = app(folder, first, firstEvents);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    auto children = store(folder, {"children"});
    // Tab-separated number, animal and name, with a mark on the child who is playing. The capitals
    // typed come back as Ana and Luis, and adding Luis has not taken the turn from Ana.
    EXPECT_EQ(children.output, "1\tgato\tAna\t(juega)\n2\tperro\tLuis\n");

    const auto secondEvents = folder.path() / "second.jsonl";
    // The 5 s before the tap leave Perico time to ask the question and name both animals, which
    // the sounds below are checked for.
    const auto second =
        test::course::writeScript(folder, "second.txt",
                                  "+0 wait \"Nino (2)\" tappable 15\n+5 tap \"Nino (2)\"\n"
                                  // A child of their own: the welcome's first-use help is theirs.
                                  "+0 wait \"AyudaWelcome-1\" active 15\n");
    run = app(folder, second, secondEvents);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto scenes = test::eventValues(test::readEvents(secondEvents), "scene", "name");
    // With two children stored, the question comes between the start and the welcome screen.
    EXPECT_EQ(scenes, (std::vector<std::string>{"Inicio", "QuienJuega", "WELCOME"}));
    // The events give file paths, so the spoken text is searched for inside each of them and not
    // compared whole.
    const auto sounds = test::eventValues(test::readEvents(secondEvents), "sound", "file");
    for (const char* said : {"¿Quién juega?", "El gato", "El perro"})
        EXPECT_TRUE(
            std::any_of(sounds.begin(), sounds.end(),
                        [&](const std::string& file) { return file.find(said) != std::string::npos; }))
            << "Perico says " << said;
    // Same children, but the mark has moved: the choice made on the screen was stored.
    EXPECT_EQ(store(folder, {"children"}).output, "1\tgato\tAna\n2\tperro\tLuis\t(juega)\n");

    // The tool accepts a child by name here and by number in the next call.
    auto luis = store(folder, {"--child", "Luis", "report"});
    ASSERT_EQ(luis.exitCode, 0) << luis.errors;
    EXPECT_TRUE(reportHas(luis.output, "Progreso de Luis en Perico\n")) << luis.output;
    EXPECT_TRUE(reportHas(luis.output, "Monedas:                          0\n")) << luis.output;
    EXPECT_TRUE(reportHas(luis.output, "Neptuno                   0 %\n")) << luis.output;
    // The exit code tells a value that was not stored from a stored 0, which the report alone
    // would show alike.
    EXPECT_EQ(store(folder, {"--child", "2", "get", "int", "ProgressAEIOUListen"}).exitCode, 1)
        << "no progress stored";

    auto ana = store(folder, {"--child", "1", "report"});
    EXPECT_TRUE(reportHas(ana.output, "Progreso de Ana en Perico\n")) << ana.output;
    // One finished Listen test has left one coin and 100 for the vowels, and Luis's run has not
    // changed them.
    EXPECT_TRUE(reportHas(ana.output, "Monedas:                          1\n")) << ana.output;
    EXPECT_TRUE(reportHas(ana.output, "  Las vocales                100")) << ana.output;
    // Without --child, every child's.
    auto both = store(folder, {"report"});
    EXPECT_TRUE(reportHas(both.output, "Progreso de Ana en Perico\n") &&
                reportHas(both.output, "Progreso de Luis en Perico\n"))
        << both.output;
}

// Tries a tap, a hold followed by a refusal, and a hold followed by a confirming hold. Only the
// last may remove Eva.
TEST(FamiliesFlow, RemovingAChildTakesTwoHoldsAndSaysWhatIsLost) {
    test::TemporaryFolder folder;
    const auto events = folder.path() / "events.jsonl";
    // Finishes a drag line begun in the script: the leading 2.5 is how long the button is held,
    // since a drag from a button to itself is a hold. The expected words come from PaginaDeNinos
    // itself, so a change of wording there does not break the test.
    const std::string asks = " 2.5\n+3 wait \"TextoConfirma\" text \"" +
                             PaginaDeNinos::LoQueSePierde(PaginaDeNinos::Pendiente::Quitar, "Eva") + "\" 5\n";
    // Eva is added beside the unnamed child of a fresh start, so one child remains after the
    // removal. The name field shows an underscore after the name: Eva_ proves that she was kept,
    // and a lone underscore that the unnamed child is shown again.
    const auto script = test::course::writeScript(
        folder, "remove.txt",
        "+0 wait \"ButtonAceptar\" tappable 15\n+0.5 tap \"ButtonAceptar\"\n" + toTheChildrensPage() +
            "+0.5 tap \"ButtonAnadirNino\"\n" + typed("EVA") +
            // A tap is not enough; a hold says what would be lost, and going back keeps her.
            "+0.5 tap \"ButtonQuitarNino\"\n"
            "+0.5 drag \"ButtonQuitarNino\" \"ButtonQuitarNino\"" +
            asks +
            "+0.5 tap \"ButtonNoQuitar\"\n"
            "+0.5 wait \"NombreDelNino/Texto\" text \"Eva_\" 5\n"
            "+0.5 drag \"ButtonQuitarNino\" \"ButtonQuitarNino\"" +
            asks +
            "+0.5 drag \"ButtonConfirmaNino\" \"ButtonConfirmaNino\" 2.5\n"
            "+3 wait \"NombreDelNino/Texto\" text \"_\" 5\n");
    const auto run = app(folder, script, events);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The empty field between the two tabs is the missing name. The remaining child has number 1
    // and is the one playing.
    EXPECT_EQ(store(folder, {"children"}).output, "1\tgato\t\t(juega)\n");
}
