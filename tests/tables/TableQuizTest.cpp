/*
 * Plays the quiz through its buttons and judges it by the name of the last clip, the parrot's
 * flags, which buttons can be pressed and the quiz's public counters. The question counter runs
 * from 1 to 10 in the ordered pass and from 12 to 21 in the shuffled one, and ends at 23. Some
 * tests write these counters before the first question to start deep in a pass, without answering
 * all that comes before. Each test or parameter builds a fresh TableQuiz, which resets the
 * class-wide state that the scripts share.
 */
#include "tests/tables/TableQuiz.h"
#include "Scripts/MateMatica/ActivaAyudaTocandoLapis.h"
#include "Scripts/MateMatica/PreguntaTable.h"
#include "Scripts/MateMatica/TiempoDeRonda.h"
#include "Scripts/MateMatica/TouchAnswerNumber.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/sound/AudioPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

using namespace perico;
using namespace perico::test;

namespace {

const std::string stars(ClavesGuardado::EstrellasGanadas.nombre);

bool parrotFlags(const TableQuiz& run, bool speak, bool yes, bool no) {
    // All three flags are compared together, so one left on from an earlier mood fails the check
    // too.
    const AnimationController& flags = run.parrot();
    return flags.getBool("AnimSpeak") == speak && flags.getBool("AnimSi") == yes &&
           flags.getBool("AnimNo") == no;
}

// The options menu as it works: its state for 0.2 s, then "Null".
void menu(TableQuiz& run, const std::string& pause) {
    // The state is class-wide and is seen only while frames run, so it has to stay for a few of
    // them before it goes back to "Null".
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = pause;
    run.test.seconds(0.2);
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Null";
}

// Looks at all ten keys, where waitKeys is content with key 1, so a single key left on is noticed.
bool anyKeyOn(const TableQuiz& run) {
    for (int digit = 0; digit < 10; ++digit)
        if (run.keyButton(digit).interactable()) return true;
    return false;
}

} // namespace

TEST(TableQuiz, TheParrotAsksTableTimesOneAndTheKeysComeOnOnlyOnceTheNumberIsSaid) {
    TableQuiz run(7);
    EXPECT_EQ(PreguntaTable::DesactivaColliderSettingAlterminarTabla, 50);
    EXPECT_FALSE(run.keyButton(1).interactable());
    EXPECT_TRUE(run.marker(0).color() == (Color{76 / 255.0f, 175 / 255.0f, 80 / 255.0f, 1}));
    EXPECT_TRUE(run.number(1).color() == TableQuiz::resting.toColor());

    ASSERT_TRUE(run.press(run.parrotButton()));
    EXPECT_EQ(run.sounding(), "7") << "the table number first";
    EXPECT_TRUE(parrotFlags(run, true, false, false));
    EXPECT_EQ(PreguntaTable::DesactivaColliderSettingAlterminarTabla, 0);
    // Starts with the present clip, so back() is valid in the loop. The player is read once a
    // frame and a name is added when it differs from the last, which gives the order of the sounds
    // without repeats.
    std::vector<std::string> said{run.sounding()};
    while (!run.keyButton(1).interactable()) {
        if (said.back() != run.sounding()) said.push_back(run.sounding());
        // Equals and the eraser stay off while the parrot asks, even with an answer written.
        run.answer().setText("7");
        EXPECT_FALSE(run.equals().interactable());
        EXPECT_FALSE(run.eraser().interactable());
        // Ends the loop with a failure if the keys never come on.
        ASSERT_LT(run.test.engine().clock().frameCount(), 300u);
        run.test.frames(1);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"7", "Por", "1"}));
    EXPECT_TRUE(run.number(1).color() == TableQuiz::highlight)
        << "the number asked takes the parrot's colour";
    EXPECT_TRUE(run.numberFlags().getBool("Num1"));
    // The loop leaves as soon as key 1 is on; the equals button gets one more frame to react to
    // the answer already written.
    run.test.frames(1);
    EXPECT_TRUE(run.equals().interactable()) << "once asked, a written answer can be checked";
    EXPECT_TRUE(parrotFlags(run, false, false, false));
}

TEST(TableQuiz, AWrongAnswerIsAskedAgainAndARightOneMovesOn) {
    TableQuiz run(7);
    ASSERT_TRUE(run.ask());
    // 7 x 1 is 7, so "8" is wrong: the counter has to stay at 1 and the written answer has to be
    // emptied.
    ASSERT_TRUE(run.answerWith("8"));
    run.test.frames(1); // the parrot takes the request after the next frame's updates
    EXPECT_EQ(run.sounding(), "No");
    EXPECT_TRUE(parrotFlags(run, false, false, true));
    EXPECT_EQ(run.answer().text(), "");
    EXPECT_FALSE(run.equals().interactable());
    EXPECT_FALSE(run.eraser().interactable());
    EXPECT_EQ(run.quiz().CambiaComprobadorDeRespuesta, 1);
    EXPECT_TRUE(run.parrotButton().interactable()) << "the child may hear the question again";

    ASSERT_TRUE(run.ask());
    EXPECT_EQ(run.sounding(), "1") << "the same number again";
    // The same question answered rightly moves the counter from 1 to 2, and waitNext then runs
    // without another touch on the parrot.
    ASSERT_TRUE(run.answerWith("7"));
    run.test.frames(1);
    EXPECT_EQ(run.sounding(), "Bien");
    EXPECT_TRUE(parrotFlags(run, false, true, false));
    EXPECT_EQ(run.quiz().CambiaComprobadorDeRespuesta, 2);
    EXPECT_FALSE(run.numberFlags().getBool("Num1"));
    ASSERT_TRUE(run.waitNext());
    EXPECT_EQ(run.sounding(), "2") << "the next question follows by itself";
    EXPECT_TRUE(run.numberFlags().getBool("Num2"));
    EXPECT_TRUE(run.number(1).color() == TableQuiz::highlight)
        << "an asked number keeps its colour in the pass";
}

// The options menu opened while the parrot asks, or while it praises a right answer:
// nothing goes on behind it, and closing it says the question (or the next) again.
TEST(TableQuiz, TheOptionsMenuHoldsTheQuizAndClosingItAsksAgain) {
    // Each round has its own quiz, so the menu state and counters of the first do not reach the
    // second.
    for (bool afterRightAnswer : {false, true}) {
        TableQuiz run(7);
        if (afterRightAnswer) {
            ASSERT_TRUE(run.ask());
            ASSERT_TRUE(run.answerWith("7"));
        } else {
            ASSERT_TRUE(run.press(run.parrotButton()));
        }
        // Three frames are far shorter than the tone now playing (0.31 s for "7", 0.35 s for the
        // praise), so the menu opens in the middle of a sound.
        run.test.frames(3);
        menu(run, "Pausa");
        // Much longer than the tones of praise and question together, about 1.2 s at most, so a
        // quiz that went on behind the menu would have reached its number by now.
        run.test.seconds(3);
        EXPECT_FALSE(anyKeyOn(run)) << afterRightAnswer << ": the keys stay off behind the menu";
        EXPECT_FALSE(run.quiz().sceneObject().getComponent<AudioPlayer>()->isPlaying()) << afterRightAnswer;
        EXPECT_FALSE(run.numberFlags().getBool(afterRightAnswer ? "Num2" : "Num1")) << "nothing is asked";
        EXPECT_FALSE(run.pressKey(7));

        menu(run, "NoPausa");
        run.test.frames(1);
        EXPECT_EQ(run.sounding(), "7") << afterRightAnswer << ": the question from its start";
        EXPECT_FALSE(anyKeyOn(run)) << "the keys wait for the number";
        ASSERT_TRUE(run.waitKeys()) << afterRightAnswer;
        EXPECT_EQ(run.sounding(), afterRightAnswer ? "2" : "1");
        // After a right answer the counter already stands at 2, so the question said again is 7 x
        // 2 = 14 and answering it gives 3. Otherwise it is 7 x 1 again, and gives 2.
        ASSERT_TRUE(run.answerWith(afterRightAnswer ? "14" : "7"));
        run.test.frames(1);
        EXPECT_EQ(run.sounding(), "Bien");
        EXPECT_EQ(run.quiz().CambiaComprobadorDeRespuesta, afterRightAnswer ? 3 : 2);
    }
}

struct StarCase {
    // Empty means that nothing is stored under the key, which differs from a stored 0.
    std::optional<int> before;
    int after;
};

// GoogleTest finds this function by the type of its argument, so it must stay in the namespace of
// StarCase; it makes a failing case readable.
void PrintTo(const StarCase& c, std::ostream* out) {
    *out << (c.before ? std::to_string(*c.before) : std::string("absent")) << " stars before";
}

class TableFinished : public ::testing::TestWithParam<StarCase> {};

// Twenty right answers: the numbers in order, then 1, 10, 5, 2, 9, 6, 3, 8, 4, 7.
TEST_P(TableFinished, TwentyRightAnswersAskBothPassesThenStoreThreeStarsAndShowTheFinishScreen) {
    const StarCase c = GetParam();
    TableQuiz run(3, [&] {
        // The absent case writes nothing, so the quiz meets a store without the record.
        if (c.before) SaveOpenPlayerData::SetInt(stars, *c.before);
    });
    ASSERT_TRUE(run.ask());
    std::vector<std::string> asked;
    for (int question = 1; question <= 20; ++question) {
        SCOPED_TRACE("question " + std::to_string(question));
        // The last clip of a question is the number asked, so the loop answers whatever the quiz
        // asks and the order is judged at the end as a whole.
        const int n = std::stoi(run.sounding());
        asked.push_back(run.sounding());
        // Checked before each answer, the twentieth included: a record that was absent must not
        // appear until the table is finished.
        EXPECT_EQ(SaveOpenPlayerData::LeerRegistro(stars).has_value(), c.before.has_value());
        ASSERT_TRUE(run.answerWith(std::to_string(3 * n)));
        if (question == 20) {
            EXPECT_FALSE(run.finishScreen().activeSelf()) << "the finish screen waits for the praise";
            EXPECT_EQ(run.sounding(), "Bien");
        }
        if (question == 10) {
            EXPECT_TRUE(run.number(4).color() == TableQuiz::resting.toColor()) << "the first pass ends";
            EXPECT_TRUE(run.marker(1).color() == run.marker(0).color()) << "the second marker turns green";
            // Ten right answers take the counter from 1 to 11, and the change of pass adds one
            // more. The end of the second pass does the same: 12 + 10 + 1 = 23.
            EXPECT_EQ(run.quiz().CambiaComprobadorDeRespuesta, 12);
        }
        ASSERT_TRUE(run.waitNext());
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"1", "2",  "3", "4", "5", "6", "7", "8", "9", "10",
                                               "1", "10", "5", "2", "9", "6", "3", "8", "4", "7"}));
    EXPECT_EQ(SaveOpenPlayerData::GetInt(stars), c.after);
    EXPECT_TRUE(run.finishScreen().activeSelf());
    EXPECT_EQ(run.quiz().CambiaComprobadorDeRespuesta, 23);
    EXPECT_EQ(ActivaAyudaTocandoLapis::avisoDeAyuda, 2);
    // Time for a second store to show itself: with 12 stars before, it would leave 18 instead of
    // 15.
    run.test.seconds(1.5);
    EXPECT_FALSE(run.parrotButton().interactable()) << "the parrot stays off after the table";
    EXPECT_EQ(SaveOpenPlayerData::GetInt(stars), c.after) << "stored once";
}

// Three stars are added to nothing, to 12, and to one below the largest int, where a plain sum
// would overflow and the total must stop at the maximum.
INSTANTIATE_TEST_SUITE_P(TableQuiz, TableFinished,
                         ::testing::Values(StarCase{std::nullopt, 3}, StarCase{12, 15},
                                           StarCase{std::numeric_limits<int>::max() - 1,
                                                    std::numeric_limits<int>::max()}));

TEST(TableQuiz, TheSecondPassComparesTheSixthAnswerWithTheProductOfSix) {
    TableQuiz run(4);
    // Question 17 is at place 17 - 12 = 5, counted from 0, in the order 1, 10, 5, 2, 9, 6, so it
    // asks 6. The step is set to match, and 4 x 6 = 24 must move the counter to 18.
    run.quiz().CambiaComprobadorDeRespuesta = 17;
    run.quiz().CambiaSonidoNumeroMultiplicadoDesordenadas = 6;
    ASSERT_TRUE(run.ask());
    EXPECT_EQ(run.sounding(), "6");
    EXPECT_TRUE(run.numberFlags().getBool("Num6"));
    ASSERT_TRUE(run.answerWith("24"));
    EXPECT_EQ(run.sounding(), "Bien");
    EXPECT_EQ(run.quiz().CambiaComprobadorDeRespuesta, 18);
}

// ---- the typing hint ----

struct HintCase {
    int table;
    int counter;                         // the question: 1 to 10 in the first pass, 12 to 21 in the second
    int step;                            // of its pass
    std::vector<int> keys;               // dancing once asked
    std::string typed;                   // then typed one by one
    // Needs one list for each digit in `typed`, since the test reads it at the same index.
    std::vector<std::vector<int>> after; // dancing after each digit typed
};

void PrintTo(const HintCase& c, std::ostream* out) {
    *out << "table " << c.table << ", question " << c.counter;
}

class TypingHint : public ::testing::TestWithParam<HintCase> {};

// Keys come out in rising order and once each, so expected lists must be written that way: 50
// gives {0, 5} and 100 gives {0, 1}.
std::vector<int> dancingKeys(const TableQuiz& run) {
    std::vector<int> keys;
    for (int digit = 0; digit < 10; ++digit)
        if (run.dancing(digit)) keys.push_back(digit);
    return keys;
}

TEST_P(TypingHint, TheKeysOfTheAnswersFirstTwoDigitsDanceUntilTyped) {
    const HintCase& c = GetParam();
    TableQuiz run(c.table);
    (c.counter <= 10 ? run.quiz().CambiaSonidoNumeroMultiplicadoDe1a10
                     : run.quiz().CambiaSonidoNumeroMultiplicadoDesordenadas) = c.step;
    // Step and counter have to name the same question and be set before the parrot is touched.
    // Counter 16 with step 5 is the fifth shuffled question, which asks 9.
    run.quiz().CambiaComprobadorDeRespuesta = c.counter;
    // The pencil comes before the question, because switching the hint on does not make a key
    // dance until the next trigger.
    ASSERT_TRUE(run.press(run.pencilButton()));
    ASSERT_TRUE(run.ask());
    EXPECT_EQ(dancingKeys(run), c.keys);
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
        ASSERT_TRUE(run.pressKey(c.typed[i] - '0'));
        EXPECT_EQ(dancingKeys(run), c.after[i]) << "after typing " << c.typed.substr(0, i + 1);
    }
    for (int digit : c.keys) {
        EXPECT_FLOAT_EQ(run.key(digit).transform().localScale().x, 1) << "a stopped key is put back";
        EXPECT_FLOAT_EQ(run.key(digit).transform().localRotation(), 0);
    }
}

// Table 2 at question 6 expects 12: keys 1 and 2 dance, typing 1 leaves key 2, and typing 2 leaves
// none. Table 7 at question 1 covers an answer of a single digit.
INSTANTIATE_TEST_SUITE_P(TableQuiz, TypingHint,
                         ::testing::Values(HintCase{7, 1, 1, {7}, "7", {{}}},
                                           HintCase{2, 6, 6, {1, 2}, "12", {{2}, {}}},
                                           HintCase{5, 10, 10, {0, 5}, "50", {{0}, {}}},
                                           // 100 needs key 0 twice: it dances until the second 0,
                                           // in either pass (the second asks 10 at its step 2).
                                           HintCase{10, 10, 10, {0, 1}, "100", {{0}, {0}, {}}},
                                           HintCase{10, 13, 2, {0, 1}, "100", {{0}, {0}, {}}},
                                           HintCase{10, 16, 5, {0, 9}, "90", {{0}, {}}}));

TEST(TableQuiz, WithTheHintOffNoKeyDancesAndAWrongAnswerOrAnEraseBringsTheHintBack) {
    TableQuiz run(8);
    ASSERT_TRUE(run.ask());
    EXPECT_EQ(dancingKeys(run), std::vector<int>{}) << "hint off";
    ASSERT_TRUE(run.answerWith("9"));
    // Longer than the half second after which a wrong answer brings the hint back, so its absence
    // here is due to the hint being off.
    run.test.seconds(1);
    EXPECT_EQ(dancingKeys(run), std::vector<int>{});

    Button& pencil = run.pencilButton();
    ASSERT_TRUE(run.press(pencil));
    EXPECT_EQ(ActivaAyudaTocandoLapis::avisoDeAyuda, 1);
    EXPECT_TRUE(run.symbol().activeSelf());
    EXPECT_EQ(dancingKeys(run), std::vector<int>{}) << "switching on waits for the next trigger";
    ASSERT_TRUE(run.ask());
    EXPECT_EQ(dancingKeys(run), std::vector<int>{8});
    ASSERT_TRUE(run.type("3"));
    ASSERT_TRUE(run.press(run.eraser()));
    EXPECT_EQ(run.answer().text(), "");
    EXPECT_EQ(dancingKeys(run), std::vector<int>{8}) << "the erase shows the hint again";
    // The class-wide erase request has to be back at 0 by now, one frame after the press.
    EXPECT_EQ(TouchAnswerNumber::borraRespuestaTablas, 0);
    ASSERT_TRUE(run.answerWith("5"));
    // Just past the half second, and without touching the parrot, so the wrong answer alone brings
    // the hint back.
    run.test.seconds(0.6);
    EXPECT_EQ(dancingKeys(run), std::vector<int>{8}) << "half a second after a wrong answer";

    ASSERT_TRUE(run.press(pencil));
    EXPECT_EQ(ActivaAyudaTocandoLapis::avisoDeAyuda, 0);
    EXPECT_FALSE(run.symbol().activeSelf());
    EXPECT_EQ(dancingKeys(run), std::vector<int>{}) << "switched off, every key stops in the same frame";
}

// ---- the parents' time limit on the shuffled pass ----

struct TimeCase {
    const char* what;
    bool limit;  // the parents' choice
    int counter; // the question: 1 to 10 in the first pass, 12 to 21 in the second
    bool timesOut;
};

class TimeLimit : public ::testing::TestWithParam<TimeCase> {};

// Left unanswered past the limit, a question of the shuffled pass is answered "No"
// and stays; the first pass, and any pass without the parents' limit, waits as long as
// the child needs. The clock starts again after each "No".
TEST_P(TimeLimit, AShuffledQuestionLeftUnansweredPastTheLimitIsAWrongAnswer) {
    const TimeCase& c = GetParam();
    TableQuiz run(3, [&] {
        // Stored before the scene starts, so the parents' choice is in place when its components
        // come up.
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::TablasConTiempo.nombre),
                                      c.limit ? "Yes" : "Null");
    });
    // The fixture's scene has no such component, so the tests above run without a time limit; it
    // is added here beside the quiz.
    run.quiz().sceneObject().addComponent<TiempoDeRonda>();
    run.quiz().CambiaComprobadorDeRespuesta = c.counter;
    ASSERT_TRUE(run.ask());
    run.test.seconds(TiempoDeRonda::segundos - 1);
    EXPECT_NE(run.sounding(), "No") << c.what << ": not before the limit";
    // With the wait before, this reaches 0.2 s past the limit, counted from the moment the keys
    // came on.
    run.test.seconds(1.2);
    EXPECT_EQ(run.sounding() == "No", c.timesOut) << c.what;
    EXPECT_EQ(run.quiz().CambiaComprobadorDeRespuesta, c.counter) << c.what << ": the question stays";
    if (!c.timesOut) return;
    EXPECT_TRUE(parrotFlags(run, false, false, true));
    run.test.seconds(2);
    // The expected answer follows from the counter: 14 - 12 is index 2 of the shuffled order,
    // which holds 5, so Answer[4] is used, "15" in table 3.
    ASSERT_TRUE(run.answerWith(
        run.quiz().Answer.at(static_cast<std::size_t>(PreguntaTable::ordenDesordenado[c.counter - 12] - 1))));
    EXPECT_EQ(run.sounding(), "Bien") << c.what << ": answered in time after a \"No\"";
}

// One case has both the limit and the shuffled pass, and each of the others lacks one of them, so
// neither is enough alone.
INSTANTIATE_TEST_SUITE_P(Cases, TimeLimit,
                         ::testing::Values(TimeCase{"shuffled pass with the limit", true, 14, true},
                                           TimeCase{"first pass with the limit", true, 4, false},
                                           TimeCase{"shuffled pass without the limit", false, 14, false}));
