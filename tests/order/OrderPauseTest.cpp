/*
 * Checks how the Order test reacts to the one class-wide string that carries the options menu's
 * state, followed by the parrot face, the syllable buttons and the drag cards. The parameterised
 * tests force the buttons into a known state, set the string and look one frame later. The
 * remaining tests set it around a drag or a question, where it decides whether a question is asked
 * again or held back. SayNameNextSilaba serves as the measure of progress: it rises by one with a
 * right touch.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/DragAndDropSilabas.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/PreguntaElNombreDeLasSilabasQueDebeTocar.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "platform/ui/Button.h"
#include "tests/order/DragStage.h"
#include "tests/order/OrderSupport.h"
#include "tests/order/TouchStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace perico;
using namespace perico::test;

namespace {

// The button's interactable flag ahead of the signal and one frame after it.
struct PauseCase {
    const char* name;
    std::string state;
    bool before;
    bool after;
};

std::ostream& operator<<(std::ostream& out, const PauseCase& c) {
    return out << c.name;
}

// "Pausa" locks, "NoPausa" releases, every other value leaves the button as it was.
const PauseCase pauseCases[] = {
    {"pausa_locks", "Pausa", true, false},        {"pausa_keeps_locked", "Pausa", false, false},
    {"nopausa_releases", "NoPausa", false, true}, {"nopausa_keeps_free", "NoPausa", true, true},
    {"null_keeps_free", "Null", true, true},      {"null_keeps_locked", "Null", false, false},
    {"empty_keeps_locked", "", false, false},     {"other_case_keeps_free", "pausa", true, true},
};

class OrderPauseReaders : public ::testing::TestWithParam<PauseCase> {};

} // namespace

TEST_P(OrderPauseReaders, TheParrotAndTheSyllableButtonsFollowThePauseState) {
    const PauseCase& c = GetParam();
    TouchStage stage;
    stage.activate();
    ASSERT_TRUE(stage.waitTouchable());
    stage.test.seconds(0.3); // the stage's own signal has gone back to "Null"
    // Forced only now, because asking the question switches the same flags and would overwrite an
    // earlier setting.
    stage.caritaButton().setInteractable(c.before);
    for (int i = 0; i < TouchStage::buttons; ++i)
        stage.buttonOf(i).setInteractable(c.before);

    stage.signal(c.state);
    EXPECT_EQ(stage.caritaButton().interactable(), c.after);
    for (int i = 0; i < TouchStage::buttons; ++i)
        EXPECT_EQ(stage.buttonOf(i).interactable(), c.after) << "button " << i;
}

TEST_P(OrderPauseReaders, TheDragCardsButtonFollowsThePauseState) {
    const PauseCase& c = GetParam();
    DragStage stage;
    stage.activate();
    stage.waitGrown(0);
    Button& button = *stage.card(0).getComponent<Button>();
    button.setInteractable(c.before);
    // Set directly, without the help of a signal() as on TouchStage; the frame that follows lets
    // the card read it.
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = c.state;
    stage.test.frames(1);
    EXPECT_EQ(button.interactable(), c.after);
}

INSTANTIATE_TEST_SUITE_P(States, OrderPauseReaders, ::testing::ValuesIn(pauseCases),
                         [](const ::testing::TestParamInfo<PauseCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(OrderPause, ACardIsDraggedAndPlacedWhilePaused) {
    DragStage stage;
    stage.activate();
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Pausa";
    // The lock reaches only the Button. Dragging does not depend on its flag, so the card is
    // placed while the button stays locked.
    stage.place(0, 0);
    EXPECT_TRUE(stage.behaviour(0).silabaCorrectaColocada);
    EXPECT_FALSE(stage.card(0).getComponent<Button>()->interactable());
}

namespace {

// The options menu opens ("Pausa") and closes ("NoPausa") while a question is being asked.
void openAndCloseTheMenu(TouchStage& stage) {
    // signal() runs a frame itself, so when this helper returns the behaviours have already had
    // one frame to react to the closing.
    stage.signal("Pausa");
    stage.test.seconds(0.5);
    stage.signal("NoPausa");
}

} // namespace

TEST(OrderPause, AQuestionTheOptionsMenuInterruptsIsAskedAgainFromItsStartAndAnEarlyTouchIsNoAnswer) {
    TouchStage stage;
    stage.activate();
    stage.test.seconds(0.2); // "Dónde dice" is playing
    openAndCloseTheMenu(stage);
    EXPECT_EQ(stage.caritaVoice().clip(), stage.dondeDice());
    EXPECT_TRUE(stage.caritaVoice().isPlaying());
    // 0.05 s is three frames: a voice that had merely carried on from 0.2 s would be well past it.
    EXPECT_LT(stage.caritaVoice().time(), 0.05f) << "asked again from its start";
    EXPECT_TRUE(stage.parrotFlags(true, false, false));

    // The menu's "NoPausa" freed the buttons for a frame at most: a touch now is no answer.
    stage.buttonOf(0).setInteractable(true);
    stage.tap(stage.button(0));
    EXPECT_EQ(stage.stage().SayNameNextSilaba, 0);
    EXPECT_EQ(ControlDeAprendizaje::mistakesCounter, 0);
    EXPECT_FALSE(stage.buttonOf(0).interactable());

    // The question runs whole once: the voice, then the first syllable, then the buttons.
    for (int frame = 0; frame < 60 && stage.caritaVoice().clip() == stage.dondeDice(); ++frame)
        stage.test.frames(1);
    EXPECT_EQ(stage.caritaVoice().clip(), stage.syllableVoice(0));
    ASSERT_TRUE(stage.waitTouchable());
    EXPECT_EQ(stage.caritaVoice().clip(), stage.syllableVoice(0));
    // Button 9 answers the first question here and button 0 does so in the next test: either copy
    // of the syllable counts.
    stage.tap(stage.button(9));
    EXPECT_EQ(stage.stage().SayNameNextSilaba, 1);

    // The next question is asked cleanly: no syllable of the one before cuts into it.
    stage.test.seconds(1.1);
    EXPECT_EQ(stage.caritaVoice().clip(), stage.dondeDice());
    ASSERT_TRUE(stage.waitTouchable());
    EXPECT_EQ(stage.caritaVoice().clip(), stage.syllableVoice(1));
    EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
}

TEST(OrderPause, TheMenuOpenedBetweenARightTouchAndTheNextQuestionHoldsItUntilItCloses) {
    TouchStage stage;
    stage.activate();
    ASSERT_TRUE(stage.waitTouchable());
    stage.tap(stage.button(0));
    stage.test.seconds(0.3);
    stage.signal("Pausa");
    // With the 0.3 s before, this reaches 1.8 s after the touch, well past the 1.05 s by which an
    // undisturbed question is under way.
    stage.test.seconds(1.5);
    EXPECT_NE(stage.caritaVoice().clip(), stage.dondeDice()) << "no question while the menu is open";
    stage.signal("NoPausa");
    EXPECT_EQ(stage.caritaVoice().clip(), stage.dondeDice());
    stage.test.frames(1);
    // "NoPausa" by itself would free the buttons, so this shows that the newly started question
    // has locked them again.
    EXPECT_FALSE(stage.buttonOf(1).interactable());
    ASSERT_TRUE(stage.waitTouchable());
    EXPECT_EQ(stage.caritaVoice().clip(), stage.syllableVoice(1));
    stage.tap(stage.button(1));
    EXPECT_EQ(stage.stage().SayNameNextSilaba, 2);
}

TEST(OrderPause, ClosingTheOptionsMenuDuringTheLastQuestionAsksItAgainAndTheTestEndsOnce) {
    TouchStage stage;
    stage.activate();
    for (int q = 0; q < 9; ++q) {
        ASSERT_TRUE(stage.waitTouchable());
        stage.tap(stage.button(q));
    }
    stage.test.seconds(1.05);
    ASSERT_EQ(stage.caritaVoice().clip(), stage.dondeDice());
    // No "Pausa" came first: the closing signal alone restarts a running question.
    stage.signal("NoPausa");
    stage.tap(stage.button(9));
    EXPECT_EQ(stage.stage().SayNameNextSilaba, 9) << "a touch during the question is no answer";
    ASSERT_TRUE(stage.waitTouchable());
    stage.tap(stage.button(9));
    ASSERT_EQ(stage.stage().SayNameNextSilaba, 10);
    stage.test.seconds(1.2);
    EXPECT_TRUE(stage.finishScreen().activeSelf());
    // Also covers the early touch on button 9, which must not count as wrong.
    EXPECT_EQ(ControlDeAprendizaje::mistakesCounter, 0);
    EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
}
