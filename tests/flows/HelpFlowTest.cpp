/*
 * Drives the whole app through its help tutorials with input scripts and checks the stored step
 * counts and the voices in the events file. The helpers before the tests return pieces of script
 * text that are joined into one long script, in which the wait for the next step also proves that
 * the action before it was accepted. One set of pieces acts quickly, the other at a small child's
 * pace. Each test runs its script over a temporary data folder, checks the exit code first, and
 * then reads the store and the events.
 */
#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Contenido/TextosDeAyuda.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/flows/CourseScript.h"
#include "tests/flows/HeardVoices.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

using namespace perico;
using test::runApp;
using namespace perico::test::course;

namespace {

constexpr const char* device = "Tableta_Prueba";
using Names = std::vector<std::string>;

// The stored count of steps done of each tutorial.
std::map<std::string, int> storedCounts(const std::filesystem::path& dataDir, const Names& keys) {
    // GetInt takes no folder: it reads the store opened here for dataDir, which therefore has to
    // stay open until the loop is done.
    test::StoredData stored(dataDir, device);
    std::map<std::string, int> counts;
    for (const auto& key : keys)
        counts[key] = SaveOpenPlayerData::GetInt(key);
    return counts;
}

// The tutorials met on the way from the welcome screen to the Write test. The two about the tables
// are not in this list, so the tests that reach them name their keys themselves.
const Names keys{"AyudaWelcome",
                 SceneTutorials::claveSistemaSolar,
                 "AyudaMenuPlanetaNeptuno",
                 SceneTutorials::claveEscuchar,
                 SceneTutorials::claveOrdenar,
                 SceneTutorials::claveEscribir};

// The help voices that were spoken, in order.
Names helpVoices(const std::filesystem::path& events) {
    // A help clip carries the step's text as its name in the events, so the texts of all tutorials
    // serve as the filter. Repeats are kept, so a step spoken twice appears twice in the result.
    std::set<std::string> help;
    for (const auto& tutorial : TextosDeAyuda::tutoriales())
        for (const auto& step : tutorial.pasos)
            help.insert(step.texto);
    Names spoken;
    for (const auto& clip : test::eventValues(test::readEvents(events), "sound", "clip"))
        if (help.count(clip)) spoken.push_back(clip);
    return spoken;
}

// The piece ends its own line, so whatever is joined after it has to begin with a new "+" delay.
std::string waitFor(const std::string& step, int seconds = 15) {
    return "+0 wait \"" + step + "\" active " + std::to_string(seconds) + "\n";
}

// The Write test's tutorial: the two words formed, the first said, the first
// sentence dictated and its first two syllables placed.
std::string writeByDoingItsSteps() {
    // The trailing "+1" is an unfinished line: the first drag of the loop completes it. In the
    // same way every round ends with an open "+0.6" that the next drag takes up, and after the
    // fourth round the tap on PalabraFormada (1) does. A piece put in between must keep this
    // pairing.
    std::string script = waitFor("AyudaMaMeMiMoMuEscribir-1", 20) + "+1";
    for (int k = 1; k <= 4; ++k)
        script += " drag \"ImageSilabaArrastrarFormarPalabra (" + std::to_string(k) +
                  ")\" \"CasillaFormarPalabra (" + std::to_string(k) + ")\" 0.6\n" +
                  waitFor("AyudaMaMeMiMoMuEscribir-" + std::to_string(k + 1), 5) + "+0.6";
    // Steps 5 to 9 follow here. Step 9 has no successor to wait for, so the script ends with the
    // drag that completes it, and the caller adds the pause before leaving.
    script += " tap \"PalabraFormada (1)\"\n" + waitFor("AyudaMaMeMiMoMuEscribir-6", 5) +
              "+0 wait \"BotonIrAEscribirOracion\" tappable 15\n+0.6 tap \"BotonIrAEscribirOracion\"\n" +
              waitFor("AyudaMaMeMiMoMuEscribir-7", 5) + "+1.2 tap \"PericoDictaUno\"\n" +
              waitFor("AyudaMaMeMiMoMuEscribir-8", 20) +
              "+0.3 drag \"SilabaOracion (1)\" \"ImageContenedorOracionAformarUno\" 0.5\n" +
              waitFor("AyudaMaMeMiMoMuEscribir-9", 5) +
              "+0.7 drag \"SilabaOracion (2)\" \"ImageContenedorOracionAformarUno\" 0.5\n";
    return script;
}

// Each tutorial done as its hands show, from the welcome screen to the m lesson's
// Write test.
std::string everyTutorialByDoingItsSteps() {
    // The order of the pieces is the order in which the app opens its screens: the Order and Write
    // tests are entered through toTheMLesson after the ButtonContinuar of the test before. Moving
    // a piece would leave a wait looking for a step whose screen is not open.
    return test::acceptNotice + waitFor("AyudaWelcome-1") + "+0.3 tap \"ButtonAprenderAleer\"\n" +
           waitFor("AyudaSistemaSolar-1") + "+0.3 tap \"ButtonListaLeccionesNeptuno\"\n" +
           waitFor("AyudaSistemaSolar-2") + "+0.5 tap \"ButtonListaLeccionesNeptuno\"\n" +
           waitFor("AyudaSistemaSolar-3") + "+0.3 tap \"ButtonNeptuno\"\n" + waitFor("AyudaNivelNeptuno-1") +
           // A fast swipe: the strip's bar jumps over the step's narrow window.
           "+0.3 drag 1000 400 300 400 0.05\n" + waitFor("AyudaNivelNeptuno-2", 3) +
           "+1.5 tap \"ButtonEscucharMaMeMiMoMu\"\n" + waitFor("AyudaMaMeMiMoMuEscuchar-1", 20) +
           waitFor("AyudaMaMeMiMoMuEscuchar-2", 60) + "+1.5 tap \"ButtonContinuar\"\n" +
           toTheMLesson("Ordenar") + waitFor("AyudaMaMeMiMoMuOrdenar-1", 20) + dragEveryCard() +
           touchEveryAnswer({}) + "/dev/null\n" + waitFor("AyudaMaMeMiMoMuOrdenar-6", 5) +
           "+1.5 tap \"ButtonContinuar\"\n" + toTheMLesson("Escribir") + writeByDoingItsSteps() +
           "+1.5 key escape\n";
}

// The table of two's tutorial, each step done as its hand shows: the first answer
// written, erased and written again, the second found with the pencil's hint.
std::string tableOfTwoByDoingItsSteps() {
    // Step k has to be showing before the action that completes it. The answers typed are 2 and
    // then 4, the first two results of the table; the first is typed twice because steps 3 and 4
    // cover erasing it and writing it again. The last tap on ButtonIgual completes step 9, which
    // has no next step to wait for.
    auto step = [](int k) { return waitFor("AyudaTablaDelDos-" + std::to_string(k), 20); };
    return test::acceptNotice + "+0 wait \"ButtonTablas\" tappable 15\n+0.3 tap \"ButtonTablas\"\n" +
           waitFor("AyudaMenuTablas-1") + "+0.3 drag 900 400 500 400 0.4\n" +
           waitFor("AyudaMenuTablas-2", 5) + "+1.5 tap \"ButtonTabla2\"\n" + step(1) +
           "+0.3 tap \"ButtonPerico\"\n" + step(2) + "+0.3 tap \"ButtonTeclaNumero (2)\"\n" + step(3) +
           "+0.3 tap \"ButtonBorrador\"\n" + step(4) + "+0.3 tap \"ButtonTeclaNumero (2)\"\n" + step(5) +
           "+0.3 tap \"ButtonIgual\"\n" + step(6) + "+0.3 tap \"ButtonLapiz\"\n" + step(7) +
           "+0.3 tap \"ButtonPerico\"\n" + step(8) + "+0.3 tap \"ButtonTeclaNumero (4)\"\n" + step(9) +
           "+0.3 tap \"ButtonIgual\"\n+1 key escape\n";
}

// A child's pace: a second's pause before each tap, a card every 4 s, a tile every 3 s.
std::string tapAfterASecond(const std::string& object) {
    return "+1 tap \"" + object + "\"\n";
}

// The quotes are part of the result: indexed("Casilla", 3) gives "Casilla (3)" already quoted for
// the script, so callers add none.
std::string indexed(const std::string& name, std::size_t index) {
    return "\"" + name + " (" + std::to_string(index) + ")\"";
}

std::string cardsAtAChildsPace() {
    // slots[k] is the slot where card k belongs: if slots[0] is 2, SilabaOrdenar (0) is dragged to
    // Casilla (2). Each card is waited for first, because it may not be on screen when the one
    // before has been placed.
    const std::vector<std::size_t> slots = slotOfEachCard();
    std::ostringstream script;
    for (std::size_t k = 0; k < slots.size(); ++k)
        script << "+0 wait " << indexed("SilabaOrdenar", k) << " active 20\n+4 drag "
               << indexed("SilabaOrdenar", k) << " " << indexed("Casilla", slots[k]) << " 0.6\n";
    return script.str();
}

// Question k asks for button k's syllable: the child waits for it (the buttons are
// off while the parrot asks, a moment after the last touch), then touches.
std::string touchesAtAChildsPace() {
    std::ostringstream script;
    script << "+0 wait \"Carita\" active 30\n";
    // The half second before each wait matters: right after a touch the buttons are still on, and
    // a wait made at once could be met by that moment instead of by the next question.
    for (std::size_t k = 0; k < mLesson().botonesTocar().size(); ++k)
        script << "+0.5 wait " << indexed("SilabaTocar", k) << " interactable 30\n+1 tap "
               << indexed("SilabaTocar", k) << "\n";
    return script.str();
}

std::string writeAtAChildsPace() {
    std::string script = waitFor("AyudaMaMeMiMoMuEscribir-1", 20);
    // Unlike the quick version, this loop waits for each tile and not for steps 2 to 4. Step 5 is
    // waited for once, after the fourth tile.
    for (int k = 1; k <= 4; ++k)
        script += "+0 wait " + indexed("ImageSilabaArrastrarFormarPalabra", k) + " active 10\n+3 drag " +
                  indexed("ImageSilabaArrastrarFormarPalabra", k) + " " + indexed("CasillaFormarPalabra", k) +
                  " 0.6\n";
    script += waitFor("AyudaMaMeMiMoMuEscribir-5", 10) + tapAfterASecond("PalabraFormada (1)") +
              waitFor("AyudaMaMeMiMoMuEscribir-6", 10) +
              "+0 wait \"BotonIrAEscribirOracion\" interactable 15\n" +
              tapAfterASecond("BotonIrAEscribirOracion") + waitFor("AyudaMaMeMiMoMuEscribir-7", 10) +
              tapAfterASecond("PericoDictaUno") + waitFor("AyudaMaMeMiMoMuEscribir-8", 30);
    // Placing the first syllable brings step 9, the last one, so only the first round has a step
    // to wait for.
    for (int k = 1; k <= 2; ++k)
        script += "+3 drag " + indexed("SilabaOracion", k) + " \"ImageContenedorOracionAformarUno\" 0.5\n" +
                  (k == 1 ? waitFor("AyudaMaMeMiMoMuEscribir-9", 10) : "");
    // The five seconds keep the app running after the last drag, so a voice started by it still
    // reaches the events file. The wait then confirms that the first sentence is still on screen.
    return script + "+5 wait \"FormarOracionUno\" active 1\n";
}

// From the privacy notice to the first sentence of the Write test, every tutorial
// followed as a small child does it.
std::string firstUseAtAChildsPace() {
    // The notice is accepted here with a pause of its own instead of through test::acceptNotice,
    // which leaves time for a welcome step spoken too early to show up in the events.
    return "+0 wait \"ButtonAceptar\" interactable 15\n" + tapAfterASecond("ButtonAceptar") +
           waitFor("AyudaWelcome-1") + tapAfterASecond("ButtonAprenderAleer") +
           waitFor("AyudaSistemaSolar-1") + tapAfterASecond("ButtonListaLeccionesNeptuno") +
           waitFor("AyudaSistemaSolar-2") + tapAfterASecond("ButtonListaLeccionesNeptuno") +
           waitFor("AyudaSistemaSolar-3") + tapAfterASecond("ButtonNeptuno") +
           waitFor("AyudaNivelNeptuno-1") + "+1 drag 900 400 500 400 0.4\n" +
           waitFor("AyudaNivelNeptuno-2", 5) + tapAfterASecond("ButtonEscucharMaMeMiMoMu") +
           waitFor("AyudaMaMeMiMoMuEscuchar-1", 20) + waitFor("AyudaMaMeMiMoMuEscuchar-2", 90) +
           tapAfterASecond("ButtonContinuar") + toTheMLesson("Ordenar") +
           waitFor("AyudaMaMeMiMoMuOrdenar-1", 20) + cardsAtAChildsPace() + touchesAtAChildsPace() +
           waitFor("AyudaMaMeMiMoMuOrdenar-6", 20) + tapAfterASecond("ButtonContinuar") +
           toTheMLesson("Escribir") + writeAtAChildsPace();
}

// The scene each tutorial's steps belong to.
std::string sceneOfStep(const std::string& step) {
    // Everything not matched by a prefix counts as a lesson step. That would also take in the
    // tables' steps, which the child's run does not reach; a tutorial on a screen of its own needs
    // its own branch here.
    if (step.starts_with("AyudaWelcome")) return "WELCOME";
    if (step.starts_with("AyudaSistemaSolar")) return "SistemaSolar";
    if (step.starts_with("AyudaNivelNeptuno")) return "Nivel Neptuno";
    return lessonScene;
}

} // namespace

TEST(HelpFlow, AFirstUseIsGuidedThroughEveryTutorialByDoingItsStepsAndARestartShowsNone) {
    // The three runs share this folder, so each one starts from the counts the one before stored.
    // Their scripts and events have separate names, which keeps the voices of one run out of the
    // checks of another.
    test::TemporaryFolder folder;
    auto events = folder.path() / "first.jsonl";
    auto run =
        runApp(folder, writeScript(folder, "first.txt", everyTutorialByDoingItsSteps()), events, 14000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // A count equals the number of the last step done, so the whole map is compared: a step missed
    // or counted twice in any of the six tutorials fails here.
    auto counts = storedCounts(folder.path(), keys);
    // The welcome tutorial's second step waits for the next visit.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"AyudaWelcome", 1},
                                                  {SceneTutorials::claveSistemaSolar, 3},
                                                  {"AyudaMenuPlanetaNeptuno", 2},
                                                  {SceneTutorials::claveEscuchar, 2},
                                                  {SceneTutorials::claveOrdenar, 6},
                                                  {SceneTutorials::claveEscribir, 9}}));
    // Only the two ends of the sequence are checked here; that each step is said exactly once is
    // checked in the run at a child's pace.
    const Names spoken = helpVoices(events);
    EXPECT_EQ(spoken.front(), TextosDeAyuda::texto("AyudaWelcome-1"));
    EXPECT_EQ(spoken.back(), TextosDeAyuda::texto("AyudaMaMeMiMoMuEscribir-9"));

    // The next visit of the welcome screen shows its second step, which leads to
    // the tables' menu and its tutorial.
    auto again = folder.path() / "again.jsonl";
    // The script starts at the help step without accepting the notice, because the first run
    // already did so in this folder.
    const std::string tables = waitFor("AyudaWelcome-2") + "+0.3 tap \"ButtonTablas\"\n" +
                               waitFor("AyudaMenuTablas-1") + "+0.3 drag 900 400 500 400 0.4\n" +
                               waitFor("AyudaMenuTablas-2", 5) + "+1.5 tap \"ButtonTabla2\"\n" +
                               "+0 wait \"ButtonAtras\" interactable 15\n";
    run = runApp(folder, writeScript(folder, "again.txt", tables), again, 2500);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Names later{"AyudaWelcome", SceneTutorials::claveMenuTablas};
    EXPECT_EQ(storedCounts(folder.path(), later),
              (std::map<std::string, int>{{"AyudaWelcome", 2}, {SceneTutorials::claveMenuTablas, 2}}));

    // A restart through the same screens says no help at all.
    auto last = folder.path() / "last.jsonl";
    // The two seconds before each action give any help step that still appeared time to speak, so
    // that the empty list expected below means something.
    const std::string course = "+0 wait \"ButtonAprenderAleer\" tappable 15\n+2 tap \"ButtonAprenderAleer\"\n"
                               "+0 wait \"ButtonNeptuno\" tappable 15\n+2 tap \"ButtonNeptuno\"\n" +
                               toTheMLesson("Escuchar") +
                               "+0 wait \"SilabaEscuchar (0)\" active 20\n+2 key escape\n";
    run = runApp(folder, writeScript(folder, "last.txt", course), last, 3000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(helpVoices(last), Names{});
}

TEST(HelpFlow, EveryTutorialSkippedAtItsFirstStepIsDoneForGood) {
    test::TemporaryFolder folder;
    // The canvas is a parameter because the lesson's help sits on CanvasAyudaEscuchar, while the
    // three screens before it use CanvasAyuda.
    auto skip = [](const std::string& canvas) {
        const std::string button = "\"" + canvas + "/EsquinaOmitir/ButtonOmitirAyuda\"";
        return "+0 wait " + button + " active 20\n+0.3 tap " + button + "\n";
    };
    const std::string script = test::acceptNotice + skip("CanvasAyuda") +
                               "+0.3 tap \"ButtonAprenderAleer\"\n" + skip("CanvasAyuda") +
                               "+0.3 tap \"ButtonNeptuno\"\n" + skip("CanvasAyuda") +
                               toTheMLesson("Escuchar") + skip("CanvasAyudaEscuchar") + "+0.5 key escape\n";
    auto events = folder.path() / "skip.jsonl";
    auto run = runApp(folder, writeScript(folder, "skip.txt", script), events, 3000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // A skip stores the tutorial's full number of steps, as if all had been done. The welcome
    // tutorial therefore stands at 2 here, where the guided first visit leaves it at 1.
    auto counts = storedCounts(folder.path(), keys);
    EXPECT_EQ(counts["AyudaWelcome"], 2);
    EXPECT_EQ(counts[SceneTutorials::claveSistemaSolar], 3);
    EXPECT_EQ(counts["AyudaMenuPlanetaNeptuno"], 2);
    EXPECT_EQ(counts[SceneTutorials::claveEscuchar], 2);
    // Skipping the Listen tutorial must not mark the other tests of the same lesson as done.
    EXPECT_EQ(counts[SceneTutorials::claveOrdenar], 0) << "the Order tutorial was never seen";
    EXPECT_EQ(counts[SceneTutorials::claveEscribir], 0);
}

TEST(HelpFlow, TheTableOfTwosTutorialIsDoneStepByStepAndTheQuizGoesOn) {
    test::TemporaryFolder folder;
    auto events = folder.path() / "tables.jsonl";
    auto run = runApp(folder, writeScript(folder, "tables.txt", tableOfTwoByDoingItsSteps()), events, 4000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Names tables{SceneTutorials::claveMenuTablas, SceneTutorials::claveTablaDelDos};
    // Nine is the last step of the table's tutorial, so the second answer was confirmed too and
    // not just typed.
    EXPECT_EQ(storedCounts(folder.path(), tables),
              (std::map<std::string, int>{{SceneTutorials::claveMenuTablas, 2},
                                          {SceneTutorials::claveTablaDelDos, 9}}));
    // Both answers were taken: the parrot said "Bien" twice.
    const auto clips = test::eventValues(test::readEvents(events), "sound", "clip");
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "Bien"), 2);
    // The quiz's question and the help steps are never heard together.
    std::set<std::string> help;
    // This takes the table of two's tutorial to be the last in the list. If another is added after
    // it, the set would hold the wrong texts and the check below would no longer cover these
    // steps.
    for (const auto& step : TextosDeAyuda::tutoriales().back().pasos)
        help.insert(step.texto);
    test::heard::expectHeardAlone(test::heard::heard(events), help);
}

TEST(HelpFlow, AtAChildsPaceEveryStepIsSaidOnceWhenItsScreenShowsAndOverNothingElse) {
    test::TemporaryFolder folder;
    auto events = folder.path() / "child.jsonl";
    // The pauses make this run much longer than the quick one, hence the higher limit of frames.
    auto run = runApp(folder, writeScript(folder, "child.txt", firstUseAtAChildsPace()), events, 24000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(storedCounts(folder.path(), keys),
              (std::map<std::string, int>{{"AyudaWelcome", 1},
                                          {SceneTutorials::claveSistemaSolar, 3},
                                          {"AyudaMenuPlanetaNeptuno", 2},
                                          {SceneTutorials::claveEscuchar, 2},
                                          {SceneTutorials::claveOrdenar, 6},
                                          {SceneTutorials::claveEscribir, 9}}));

    // When each step was said, against the scene loads, the load covers and the parent's answer.
    const auto lines = test::readEvents(events);
    std::map<std::string, std::vector<double>> said;
    // The events are read once in file order, and these hold the latest time of each kind seen so
    // far; -1 means it has not happened yet.
    double sceneLoaded = -1, covered = -1, accepted = -1;
    std::string scene;
    std::set<std::string> helpTexts;
    std::map<std::string, std::string> stepOfText;
    for (const auto& tutorial : TextosDeAyuda::tutoriales())
        for (const auto& step : tutorial.pasos) {
            helpTexts.insert(step.texto);
            // The events name a voice by its text, so this leads back to the step. It needs the
            // texts to differ: two steps with the same text would both be counted under the later
            // one.
            stepOfText[step.texto] = step.nombre;
        }
    for (const auto& line : lines) {
        const std::string type = line.value("type", "");
        const double time = line.value("time", 0.0);
        if (type == "scene") {
            scene = line["name"];
            sceneLoaded = time;
        } else if (type == "overlay") {
            covered = time;
        } else if (type == "store" && line["key"] == "AceptaPoliticaPrivacidad") {
            accepted = time;
        } else if (type == "sound" && helpTexts.count(line["clip"])) {
            const std::string& step = stepOfText[line["clip"]];
            said[step].push_back(time);
            EXPECT_EQ(scene, sceneOfStep(step)) << step << " is said on its own screen";
            // A cover goes up before its scene loads, so a cover newer than the last load belongs
            // to a load still under way. With the cover at 10.0 and the scene at 10.4, a voice at
            // 11.2 passes both checks; one at 10.6 fails the next, which asks for 10.9 or later.
            EXPECT_LT(covered, sceneLoaded) << step << " is said while the load cover is up, at " << time;
            EXPECT_GE(time, sceneLoaded + 0.5) << step << " is said before the cover lifted";
            if (step == "AyudaWelcome-1") {
                // Still -1 if the step was spoken before the acceptance was stored, which fails
                // the check.
                EXPECT_GT(accepted, 0) << "said under the privacy notice";
            }
        }
    }
    for (const auto& tutorial : TextosDeAyuda::tutoriales())
        for (const auto& step : tutorial.pasos) {
            // This run does not visit the tables, so their steps have no voice to count.
            if (step.nombre.starts_with("AyudaMenuTablas") || step.nombre.starts_with("AyudaTablaDelDos"))
                continue;
            // The welcome screen's second step is for the next visit.
            const std::size_t times = step.nombre == "AyudaWelcome-2" ? 0 : 1;
            // For a step that was not heard, operator[] adds an empty list, so it is reported as 0
            // against 1 instead of being passed over.
            EXPECT_EQ(said[step.nombre].size(), times) << step.nombre;
        }
    // Nor are the screens' spoken instructions heard over anything.
    std::set<std::string> alone = helpTexts;
    for (const std::string& instruction : OtrosSonidos::indicaciones())
        alone.insert(instruction);
    // A clip in this set is compared with every voice of the run, including the others in the set,
    // so a help step and a screen's instruction may not overlap either.
    test::heard::expectHeardAlone(test::heard::heard(events), alone);
}
