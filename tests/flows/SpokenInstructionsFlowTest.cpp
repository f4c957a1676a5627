#include "Scripts/Contenido/OtrosSonidos.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace perico;
using namespace perico::test::course;

namespace {

using Names = std::vector<std::string>;

std::string indexed(const char* name, std::size_t index) {
    return "\"" + std::string(name) + " (" + std::to_string(index) + ")\"";
}

// The first slot that shows another syllable than `card`, and the first that shows it.
std::pair<std::size_t, std::size_t> wrongAndRightSlot(const std::string& card) {
    const auto& slots = mLesson().casillasOrdenar();
    const auto wrong = std::find_if(slots.begin(), slots.end(), [&](const std::string& s) { return s != card; });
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
    const std::string drops = "+0 wait " + indexed("SilabaOrdenar", 0) + " active 15\n+3.5 drag " +
                              indexed("SilabaOrdenar", 0) + " " + indexed("Casilla", wrong) +
                              " 0.6\n+1.5 drag " + indexed("SilabaOrdenar", 0) + " " +
                              indexed("Casilla", right) + " 0.6\n+1.5 wait " + indexed("SilabaOrdenar", 1) +
                              " active 5\n";
    auto script = writeScript(folder, "order.txt", welcomeToNeptune(true) + toTheMLesson("Ordenar") + drops);
    auto events = folder.path() / "order.jsonl";
    auto run = test::AppRun::run(PERICO_BINARY, {"--headless", "--frames", "2400", "--data-dir",
                                                 folder.path().string(), "--seed", "7", "--input",
                                                 script.string(), "--events", events.string()});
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
