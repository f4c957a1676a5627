#include "Scripts/Contenido/OtrosSonidos.h"
#include "tests/flows/CourseScript.h"
#include "tests/flows/HeardVoices.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace perico;
using namespace perico::test::course;
using namespace perico::test::heard;

namespace {

using Names = std::vector<std::string>;

std::vector<double> timesOf(const std::vector<Heard>& all, const std::string& type, const std::string& clip) {
    std::vector<double> times;
    for (const Heard& h : all)
        if (h.type == type && h.clip == clip) times.push_back(h.time);
    return times;
}

test::AppRun runCourse(const test::TemporaryFolder& folder, const std::string& name, const std::string& steps,
                       int frames) {
    auto script = writeScript(folder, name + ".txt", welcomeToNeptune(true) + steps);
    return test::runApp(folder, script, folder.path() / (name + ".jsonl"), frames);
}

std::string indexed(const char* name, std::size_t index) {
    return "\"" + std::string(name) + " (" + std::to_string(index) + ")\"";
}

// The first slot that shows another syllable than `card`, and the first that shows it.
std::pair<std::size_t, std::size_t> wrongAndRightSlot(const std::string& card) {
    const auto& slots = mLesson().casillasOrdenar();
    const auto wrong =
        std::find_if(slots.begin(), slots.end(), [&](const std::string& s) { return s != card; });
    const auto right = std::find(slots.begin(), slots.end(), card);
    return {static_cast<std::size_t>(wrong - slots.begin()), static_cast<std::size_t>(right - slots.begin())};
}

// From `from` on: the welcome screen's floaters pop with the same sound as a placement.
std::ptrdiff_t firstIndex(const Names& sounds, const std::string& name, std::ptrdiff_t from = 0) {
    const auto found = std::find(sounds.begin() + from, sounds.end(), name);
    return found == sounds.end() ? -1 : found - sounds.begin();
}

} // namespace

// The child hears what to do before touching anything; a wrong drop sounds the
// mistake, the right one the placement, in that order.
TEST(SpokenInstructionsFlow, TheDragStageSaysItsInstructionFirstAndAnswersEachDropWithASound) {
    test::TemporaryFolder folder;
    const std::string card = mLesson().tarjetasOrdenar().front();
    const auto [wrong, right] = wrongAndRightSlot(card);
    ASSERT_LT(right, mLesson().casillasOrdenar().size());
    const std::string drops =
        "+0 wait " + indexed("SilabaOrdenar", 0) + " active 15\n+3.5 drag " + indexed("SilabaOrdenar", 0) +
        " " + indexed("Casilla", wrong) + " 0.6\n+1.5 drag " + indexed("SilabaOrdenar", 0) + " " +
        indexed("Casilla", right) + " 0.6\n+1.5 wait " + indexed("SilabaOrdenar", 1) + " active 5\n";
    auto script = writeScript(folder, "order.txt", welcomeToNeptune(true) + toTheMLesson("Ordenar") + drops);
    auto events = folder.path() / "order.jsonl";
    auto run = test::runApp(folder, script, events, 2400);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const Names sounds = test::eventValues(test::readEvents(events), "sound", "clip");
    const auto instruction = firstIndex(sounds, OtrosSonidos::llevaCadaSilaba);
    const auto syllable = firstIndex(sounds, card);
    const auto mistake = firstIndex(sounds, "error");
    const auto placed = firstIndex(sounds, "toque", std::max<std::ptrdiff_t>(mistake, 0));
    ASSERT_GE(instruction, 0) << "the drag stage never said what to do";
    ASSERT_GE(syllable, 0);
    EXPECT_LT(instruction, syllable) << "the instruction comes before the first card speaks";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), OtrosSonidos::llevaCadaSilaba), 1) << "said once";
    ASSERT_GE(mistake, 0) << "a wrong drop made no sound";
    EXPECT_LT(syllable, mistake);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "error"), 1) << "one wrong drop, one mistake sound";
    EXPECT_GT(placed, mistake) << "the right drop made no sound";
}

// Between two Listen cards there is never room for the instruction: a touch there
// is refused rather than run into the next card's syllable; after the last card,
// before the finish screen's cheer, there is room and it is said.
TEST(SpokenInstructionsFlow, AListenInstructionIsNeverSpokenIntoTheTestsNextClip) {
    test::TemporaryFolder folder;
    const std::string line = "\"RepiteDespuesDeMi\"";
    std::string taps = toTheMLesson("Escuchar");
    for (std::size_t card : {1, 5, 9})
        taps += "+0 wait " + indexed("SilabaEscuchar", card) + " active 40\n+0.8 tap " + line + "\n";
    auto run = runCourse(folder, "listen", taps, 2700);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const auto all = heard(folder.path() / "listen.jsonl");
    const std::string& instruction = OtrosSonidos::escuchaYRepite;
    ASSERT_EQ(timesOf(all, "sound", instruction).size(), 1u) << "only the touch after the last card has room";
    EXPECT_TRUE(timesOf(all, "silence", instruction).empty()) << "it ends whole";
    // On a first run the finish screen's help says its own "¡Muy bien! ..."; the cheer's one waits for it.
    ASSERT_FALSE(timesOf(all, "sound", "acierto").empty()) << "the finish screen was reached";
    // The test's own clips too: the first-use help's voice gives way to them.
    std::set<std::string> ours = {instruction, OtrosSonidos::muyBien, OtrosSonidos::repiteDespuesDeMi};
    for (const std::string& syllable : mLesson().escuchar())
        ours.insert(syllable);
    expectHeardAlone(all, ours);
}

// On a first run the words stage's help step takes over from the instruction said
// as the stage opens, instead of speaking over it.
TEST(SpokenInstructionsFlow, AFirstUseHelpStepLeadsOverTheWordsStagesInstruction) {
    test::TemporaryFolder folder;
    auto run = runCourse(folder, "write",
                         toTheMLesson("Escribir") + "+0 wait \"FormarPalabras\" active 15\n+4 wait "
                                                    "\"FormarPalabras\" active 1\n",
                         1500);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto all = heard(folder.path() / "write.jsonl");
    ASSERT_EQ(timesOf(all, "sound", OtrosSonidos::formaLasPalabras).size(), 1u);
    expectHeardAlone(all, {OtrosSonidos::formaLasPalabras});
}

// The child picks up the first card while the drag stage still gives its
// instruction: the instruction stops as the card's syllable starts.
TEST(SpokenInstructionsFlow, PickingUpACardStopsTheInstructionSoTheSyllableIsHeardAlone) {
    test::TemporaryFolder folder;
    const std::string card = mLesson().tarjetasOrdenar().front();
    const std::size_t right = wrongAndRightSlot(card).second;
    const std::string steps = toTheMLesson("Ordenar") + "+0 wait " + indexed("SilabaOrdenar", 0) +
                              " active 15\n+0.5 drag " + indexed("SilabaOrdenar", 0) + " " +
                              indexed("Casilla", right) + " 0.6\n+0 wait " + indexed("SilabaOrdenar", 1) +
                              " active 5\n";
    auto run = runCourse(folder, "order", steps, 2000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const auto all = heard(folder.path() / "order.jsonl");
    const std::string& instruction = OtrosSonidos::llevaCadaSilaba;
    const auto said = timesOf(all, "sound", instruction);
    const auto syllable = timesOf(all, "sound", card);
    ASSERT_EQ(said.size(), 1u);
    ASSERT_FALSE(syllable.empty());
    ASSERT_LT(syllable[0], said[0] + lengthOf(instruction))
        << "the card was picked up while the instruction spoke";
    const auto stopped = timesOf(all, "silence", instruction);
    ASSERT_EQ(stopped.size(), 1u) << "the instruction went on under the syllable";
    EXPECT_LE(stopped[0], syllable[0]);
    EXPECT_GT(stopped[0], said[0]);
}
