/*
 * Checks the times-table keypad through a TableQuiz: the cases click buttons, step frames and read
 * back the answer's text, the buttons' states and the scripts' static fields. Typing needs ask()
 * first, since the keys stay disabled until then. Keys and pause signals travel through static
 * fields that the quiz handles during a frame, so the helpers step one after setting them. The
 * last part tells recorded voices from built-in ones by the length of the clips.
 */
#include "Scripts/MateMatica/ActivaAyudaTocandoLapis.h"
#include "Scripts/MateMatica/PreguntaTable.h"
#include "Scripts/MateMatica/TouchAnswerNumber.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/tables/TableQuiz.h"

#include <gtest/gtest.h>

using namespace perico;
using namespace perico::test;

namespace {

// The key's name is what the quiz reads after the frame's updates.
std::string typeAndName(TableQuiz& run, int digit) {
    run.keyButton(digit).click();
    // Copied before the frame, because the quiz empties the field once it has handled the key. A
    // key that did nothing gives an empty name.
    std::string name = PreguntaTable::NameNumeroTecladoTocado;
    run.test.frames(1);
    return name;
}

void signal(TableQuiz& run, const std::string& pause) {
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = pause;
    run.test.frames(1);
    // Put back after one frame, so that the signal doesn't carry over into the frames that follow.
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Null";
}

} // namespace

// Types 12, erases it and types 15: ending with 15 and not 1215 shows that the eraser clears the
// whole answer, not just its last digit.
TEST(Keypad, KeysTypeTheirDigitAndTheEraserClears) {
    TableQuiz run(3);
    ASSERT_TRUE(run.ask());
    EXPECT_EQ(typeAndName(run, 1), "ButtonTeclaNumero (1)");
    EXPECT_EQ(typeAndName(run, 2), "ButtonTeclaNumero (2)");
    EXPECT_EQ(PreguntaTable::NameNumeroTecladoTocado, "") << "handled";
    ASSERT_TRUE(run.press(run.eraser()));
    EXPECT_EQ(run.answer().text(), "");
    EXPECT_FALSE(run.equals().interactable()) << "nothing left to check";
    EXPECT_EQ(typeAndName(run, 1), "ButtonTeclaNumero (1)");
    EXPECT_EQ(typeAndName(run, 5), "ButtonTeclaNumero (5)");
    EXPECT_EQ(run.answer().text(), "15");
}

// No product is longer than 100: a fourth digit would spill out of the box.
TEST(Keypad, TheAnswerTakesThreeDigitsAndFurtherKeysDoNothing) {
    // The table of 10 has the one product that needs all three digits, 10 x 10 = 100.
    TableQuiz run(10);
    ASSERT_TRUE(run.ask());
    for (int digit : {1, 2, 3})
        EXPECT_EQ(typeAndName(run, digit), "ButtonTeclaNumero (" + std::to_string(digit) + ")");
    EXPECT_EQ(typeAndName(run, 4), "") << "the fourth key does nothing";
    EXPECT_EQ(typeAndName(run, 5), "");
    EXPECT_EQ(run.answer().text(), "123");
    // Erasing has to lift the limit as well, or the keypad would stay stuck after three digits.
    ASSERT_TRUE(run.press(run.eraser()));
    EXPECT_EQ(typeAndName(run, 9), "ButtonTeclaNumero (9)") << "after erasing the keys type again";
    EXPECT_EQ(run.answer().text(), "9");
}

TEST(Keypad, EqualsAndTheEraserDoNothingWithAnEmptyAnswer) {
    TableQuiz run(3);
    ASSERT_TRUE(run.ask());
    // No frame runs between this click and the check, so the field shows what the click itself
    // did.
    run.equals().click();
    EXPECT_EQ(TouchAnswerNumber::EscribioAlgo_Tables, 0);
    run.eraser().click();
    EXPECT_EQ(TouchAnswerNumber::borraRespuestaTablas, 0);
    // Gives the quiz time to act on a click that it should have ignored; the checks below would
    // catch a late judgement.
    run.test.frames(2);
    EXPECT_EQ(run.quiz().CambiaComprobadorDeRespuesta, 1);
    EXPECT_EQ(run.sounding(), "1") << "no answer was judged";
}

// The help flag goes 0, 1, 0, and the second press must also leave the notice at 0 and the symbol
// hidden.
TEST(Keypad, ThePencilTouchedTwiceIsOffAgain) {
    TableQuiz run(3);
    EXPECT_EQ(ActivaAyudaTocandoLapis::avisoDeAyuda, 0);
    ASSERT_TRUE(run.press(run.pencilButton()));
    EXPECT_EQ(run.pencil().ActivaDesactivaAyuda, 1);
    ASSERT_TRUE(run.press(run.pencilButton()));
    EXPECT_EQ(run.pencil().ActivaDesactivaAyuda, 0);
    EXPECT_EQ(ActivaAyudaTocandoLapis::avisoDeAyuda, 0);
    EXPECT_FALSE(run.symbol().activeSelf());
}

// Sends the same pair of signals before and after ask(). Before it, closing the menu must not
// enable the keys early; after it, opening the menu disables them and closing it brings them back.
TEST(Keypad, TheOptionsMenuSwitchesTheKeysOnlyOnceTheParrotWasTouched) {
    TableQuiz run(3);
    signal(run, "Pausa");
    signal(run, "NoPausa");
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_FALSE(run.keyButton(digit).interactable()) << digit;
    EXPECT_FALSE(run.equals().interactable());

    ASSERT_TRUE(run.ask());
    signal(run, "Pausa");
    // Key 4 stands for all ten while paused; the loop after the pause checks each one.
    EXPECT_FALSE(run.keyButton(4).interactable());
    EXPECT_FALSE(run.pencilButton().interactable());
    EXPECT_FALSE(run.parrotButton().interactable());
    signal(run, "NoPausa");
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_TRUE(run.keyButton(digit).interactable()) << digit;
    EXPECT_TRUE(run.equals().interactable());
    EXPECT_TRUE(run.eraser().interactable());
    EXPECT_TRUE(run.pencilButton().interactable());
    EXPECT_TRUE(run.parrotButton().interactable());
}

// ---- recorded voices ----

struct VoiceCase {
    // Stored under UseRecordedAudio before the quiz is set up.
    const char* setting;
    // Whether the quiz is expected to play the recordings with that setting.
    bool used;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the setting in place of
// the struct's raw bytes.
void PrintTo(const VoiceCase& c, std::ostream* out) {
    *out << "UseRecordedAudio \"" << c.setting << "\"";
}

class TableRecordings : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(TableRecordings, TheRecordingOfTheTablesNumberSpeaksBothNumbersAndOnlyRecordedWordsChange) {
    const VoiceCase c = GetParam();
    // No built-in clip checked here has these lengths (the numbers last 0.25 to 0.34 s), so the
    // length alone tells which one was loaded.
    constexpr float recordedSeven = 0.61f, recordedPor = 0.47f;
    // The recordings and the setting must be in place before the quiz picks its clips, so they are
    // written by a function handed to the constructor.
    TableQuiz run(7, [&] {
        writeRecording(ClavesGuardado::carpetaOtrosSonidos, "7", recordedSeven);
        writeRecording(ClavesGuardado::carpetaOtrosSonidos, "Por", recordedPor);
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::UseRecordedAudio.nombre), c.setting);
    });
    const PreguntaTable& quiz = run.quiz();
    const float seven = c.used ? recordedSeven : 0.31f; // the built-in 7 lasts 0.25 + 0.06 s here
    EXPECT_NEAR(quiz.SonidoNumeroMultiplicador_Tables->length(), seven, 1e-3);
    // Index k holds the number k + 1, so 6 is the seven: one recording serves on both sides of the
    // multiplication.
    EXPECT_NEAR(quiz.SonidoNumeroMultiplicado_Tables[6]->length(), seven, 1e-3);
    EXPECT_NEAR(quiz.SonidoPor_Tables->length(), c.used ? recordedPor : 0.2f, 1e-3);
    // The other nine numbers have no recording and keep their built-in clip in each case: k = 2,
    // the number 3, lasts 0.27 s.
    for (std::size_t k = 0; k < 10; ++k) {
        if (k == 6) continue;
        EXPECT_NEAR(quiz.SonidoNumeroMultiplicado_Tables[k]->length(), 0.25f + 0.01f * k, 1e-3) << k;
    }
    // Neither of these two was recorded, so their lengths don't depend on the setting.
    EXPECT_NEAR(quiz.SonidoBien->length(), 0.35f, 1e-3);
    EXPECT_NEAR(quiz.SonidoNo->length(), 0.4f, 1e-3);
    EXPECT_EQ(quiz.otherSoundsFolder, c.used ? "OtherSounds" : "");
}

// The setting is matched with its capital letter: "yes" must leave the built-in voices in place.
INSTANTIATE_TEST_SUITE_P(Keypad, TableRecordings,
                         ::testing::Values(VoiceCase{"Yes", true}, VoiceCase{"yes", false},
                                           VoiceCase{"", false}));
