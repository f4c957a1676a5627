/*
 * Checks what a lesson's finish screen does when it becomes active: it stores a score, adds coins
 * to the encrypted balance and sets the mistake counter back to zero. FinishScreens builds a scene
 * with one hidden screen per kind of test, and finish shows one of them and runs a frame so that
 * its component can act. The counter is static and shared by the screens, so the fixture resets
 * class-wide state first.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/support/ClassWideState.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace perico;
using SO = SaveOpenPlayerData;

namespace {

enum class Kind { Listen, Order, Write };

const char* suffix(Kind which) {
    switch (which) {
    case Kind::Listen:
        return "Listen";
    case Kind::Order:
        return "Order";
    case Kind::Write:
        return "Write";
    }
    return "";
}

// A lesson scene whose finish screens start inactive, as the tests leave them
// until they end, over a fresh store and fresh class-wide state.
class FinishScreens {
  public:
    explicit FinishScreens(std::string lessonKey = "MaMeMiMoMu") : lessonKey_(std::move(lessonKey)) {
        test::resetClassWideState();
        test.start(scene, [this](Scene& built) { build(built); });
    }

    void finish(Kind which) {
        screens_[static_cast<int>(which)]->setActive(true);
        test.frames(1);
    }
    // Leaves the lesson and comes back to it: new finish screens.
    void revisit() {
        test.engine().loadScene(scene);
        test.frames(1);
    }

    test::TestEngine test;

  private:
    static constexpr const char* scene = "LeccionMaMeMiMoMu";

    // Each load refills screens_, so after revisit finish reaches the new screen and not the one
    // already used. The Kind values double as indices from 0 to 2.
    void build(Scene& built) {
        for (Kind which : {Kind::Listen, Kind::Order, Kind::Write}) {
            SceneObject& screen = built.createObject(std::string("ScreenFinish") + suffix(which));
            auto& control = screen.addComponent<ControlDeAprendizaje>();
            control.claveGuardaProgresoLeccion = lessonKey_;
            control.progresoEscuchar = which == Kind::Listen;
            control.progresoOrdenar = which == Kind::Order;
            control.progresoEscribir = which == Kind::Write;
            // Hidden before the build ends, so that a screen scores nothing until finish activates
            // it.
            screen.setActive(false);
            screens_[static_cast<int>(which)] = screen;
        }
    }

    std::string lessonKey_;
    Ref<SceneObject> screens_[3];
};

// An absent key reads as 0, so a score of 0 and a test not yet taken look the same here.
int progress(Kind which, const std::string& lessonKey = "MaMeMiMoMu") {
    return SO::GetInt("Progress" + lessonKey + suffix(which));
}

std::string coins() {
    return SO::GetDecryptedString("SavedCoins", "0");
}

} // namespace

// Order and write lose 2 points a mistake and stop at 0: 7 mistakes give 100 - 14 = 86, 49 give 2,
// 50 and 51 give 0. The largest int must also give 0, though doubling it would overflow. Listen
// stores 100 whatever the counter holds. The coins are 1, 2 and 3 for listen, order and write.
TEST(Reward, EachFinishedTestStoresItsScoreAddsItsCoinsAndClearsTheMistakes) {
    struct Case {
        Kind which;
        int mistakes;
        int stored;
        int coinsAdded;
    };
    const Case cases[] = {
        {Kind::Order, 0, 100, 2},
        {Kind::Order, 7, 86, 2},
        {Kind::Order, 49, 2, 2},
        {Kind::Order, 50, 0, 2},
        {Kind::Order, 51, 0, 2},
        {Kind::Write, 0, 100, 3},
        {Kind::Write, 7, 86, 3},
        {Kind::Write, 50, 0, 3},
        {Kind::Write, std::numeric_limits<int>::max(), 0, 3},
        {Kind::Listen, 0, 100, 1},
        {Kind::Listen, 7, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(suffix(c.which)) + " with " + std::to_string(c.mistakes) + " mistakes");
        FinishScreens lesson;
        SO::SetEncryptedString("SavedCoins", "10");
        ControlDeAprendizaje::mistakesCounter = c.mistakes;
        lesson.finish(c.which);
        EXPECT_EQ(progress(c.which), c.stored);
        EXPECT_EQ(coins(), std::to_string(10 + c.coinsAdded));
        EXPECT_EQ(ControlDeAprendizaje::mistakesCounter, 0);
        for (Kind other : {Kind::Listen, Kind::Order, Kind::Write}) {
            if (other == c.which) continue;
            EXPECT_EQ(progress(other), 0) << suffix(other);
        }
    }
}

TEST(Reward, ABalanceOf41BecomesFortyFourAfterAWriteTest) {
    FinishScreens lesson;
    SO::SetEncryptedString("SavedCoins", "41");
    lesson.finish(Kind::Write);
    EXPECT_EQ(coins(), "44");
}

TEST(Reward, NothingHappensWhileTheFinishScreenIsHidden) {
    FinishScreens lesson;
    SO::SetEncryptedString("SavedCoins", "5");
    ControlDeAprendizaje::mistakesCounter = 3;
    lesson.test.frames(10);
    EXPECT_EQ(coins(), "5");
    EXPECT_EQ(ControlDeAprendizaje::mistakesCounter, 3);
    // LeerRegistro tells an absent entry from a stored 0, which progress cannot.
    EXPECT_FALSE(SO::LeerRegistro("ProgressMaMeMiMoMuOrder").has_value());
}

// The finish screen scores whatever the counter holds; the lesson scene's group
// choice clears it (TestGroupChoice), this scene has none.
TEST(Reward, TheFinishScreenScoresTheMistakesTheCounterHolds) {
    FinishScreens lesson;
    ControlDeAprendizaje::mistakesCounter = 4;
    // Loading the scene again keeps the 4 mistakes, so the 3 added next make 7 and the score is
    // 100 - 14 = 86.
    lesson.revisit();
    ControlDeAprendizaje::mistakesCounter += 3; // the Write test played next
    lesson.finish(Kind::Write);
    EXPECT_EQ(progress(Kind::Write), 86);
    EXPECT_EQ(ControlDeAprendizaje::mistakesCounter, 0);
}

// The stored score is overwritten, not kept at its best: 10 mistakes turn 100 into 80, and the
// second finish adds 2 coins again.
TEST(Reward, FinishingAgainWithAWorseScoreLowersTheProgressAndStillPays) {
    FinishScreens lesson;
    lesson.finish(Kind::Order);
    EXPECT_EQ(progress(Kind::Order), 100);
    EXPECT_EQ(coins(), "2");

    lesson.revisit();
    ControlDeAprendizaje::mistakesCounter = 10;
    lesson.finish(Kind::Order);
    EXPECT_EQ(progress(Kind::Order), 80);
    EXPECT_EQ(coins(), "4");
}

TEST(Reward, TheLessonKeyIsJoinedToTheTestWithNoSeparator) {
    FinishScreens lesson("Tierra 3");
    lesson.finish(Kind::Listen);
    EXPECT_EQ(SO::GetInt("ProgressTierra 3Listen"), 100);
    EXPECT_EQ(progress(Kind::Listen), 0);
}

// Read by the same rule as the coin counter and the games button: blanks and a plus sign pass.
TEST(Reward, AStoredBalanceThatIsNotAWholeNumberCountsAsNone) {
    struct Case {
        std::string stored;
        std::string after;
    };
    // Text that is not a whole int counts as 0, so listen's coin makes it 1; 99999999999 does not
    // fit an int and ends the same way. A negative balance is kept, -10 to -9, and the largest int
    // stays as it is instead of wrapping.
    for (const Case& c :
         {Case{"", "1"}, Case{"abc", "1"}, Case{"12abc", "1"}, Case{"-10", "-9"}, Case{"99999999999", "1"},
          Case{"2147483647", "2147483647"}, Case{" 41", "42"}, Case{"+7\n", "8"}, Case{"+-3", "1"}}) {
        SCOPED_TRACE("stored \"" + c.stored + "\"");
        FinishScreens lesson;
        SO::SetEncryptedString("SavedCoins", c.stored);
        lesson.finish(Kind::Listen);
        EXPECT_EQ(coins(), c.after);
        EXPECT_EQ(progress(Kind::Listen), 100);
        EXPECT_EQ(test::loggedErrors(lesson.test.platform().log()), 0);
    }
}
