/*
 * Checks when a parent's recordings replace the built-in voices in the drag and touch stages. Each
 * case builds a stage, writes three recordings and perhaps the setting to the player's store, and
 * only then activates the stage. Clips are then compared by identity where the built-in voice must
 * stay and by length where a recording must have taken its place. Only the exact string "Yes" may
 * switch the recordings on.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/PreguntaElNombreDeLasSilabasQueDebeTocar.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "tests/order/DragStage.h"
#include "tests/order/OrderSupport.h"
#include "tests/order/TouchStage.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

using namespace perico;
using namespace perico::test;

namespace {

// Each length differs from the built-in one by far more than the 1e-4 tolerance used below, so
// length alone tells which clip is in use. Saving rounds to whole frames at 22050, an error of
// about 0.00002 s at most.
constexpr float recordedMe = 0.27f;        // the built-in "me" lasts 0.33 s in the drag stage
constexpr float recordedMi = 0.23f;        // and 0.41 s in the touch stage
constexpr float recordedDondeDice = 0.64f; // the built-in question voice lasts 0.52 s

struct SettingCase {
    // No value means the setting is not written at all, a separate case from writing an empty
    // string.
    std::optional<std::string> setting;
    bool used;
};

std::ostream& operator<<(std::ostream& out, const SettingCase& c) {
    return out << (c.setting ? "\"" + *c.setting + "\"" : std::string("absent"));
}

const SettingCase settingCases[] = {{std::nullopt, false}, {"", false},     {"yes", false},
                                    {"YES", false},        {"Yes ", false}, {"Yes", true}};

class OrderRecordedVoices : public ::testing::TestWithParam<SettingCase> {
  protected:
    // Must run before activate(), because the first question already plays the recorded voice.
    static void record(const SettingCase& c) {
        writeRecording(ClavesGuardado::carpetaSilabas, "me", recordedMe);
        writeRecording(ClavesGuardado::carpetaSilabas, "mi", recordedMi);
        writeRecording(ClavesGuardado::carpetaOtrosSonidos, "Dónde dice", recordedDondeDice);
        if (c.setting) setUseRecordedAudio(*c.setting);
    }
};

} // namespace

TEST_P(OrderRecordedVoices, ACardSaysTheRecordingNamedAfterItsTextOnlyWhenTheSettingIsExactlyYes) {
    const SettingCase& c = GetParam();
    DragStage stage;
    // Taken before activation, so that an unchanged clip can be recognised by its pointer.
    std::array<std::shared_ptr<const AudioClip>, DragStage::cards> builtIn;
    for (int k = 0; k < DragStage::cards; ++k)
        builtIn[static_cast<std::size_t>(k)] = stage.cardVoice(k).clip();
    record(c);
    stage.activate();

    for (int k = 0; k < DragStage::cards; ++k) {
        SCOPED_TRACE("card " + std::to_string(k));
        const int column = k % 5; // cards 1 and 6 say "me", cards 2 and 7 "mi"
        if (c.used && (column == 1 || column == 2))
            EXPECT_NEAR(stage.cardVoice(k).clip()->length(), column == 1 ? recordedMe : recordedMi, 1e-4);
        else
            EXPECT_EQ(stage.cardVoice(k).clip(), builtIn[static_cast<std::size_t>(k)]);
    }
    if (c.used) {
        // Picked up, card 1 says the recording.
        stage.place(0, 0);
        stage.waitGrown(1);
        stage.press(1);
        stage.moveTo({-24, stage.home().y});
        EXPECT_TRUE(stage.cardVoice(1).isPlaying());
        EXPECT_NEAR(stage.cardVoice(1).clip()->length(), recordedMe, 1e-4);
    }
}

TEST_P(OrderRecordedVoices, TheTouchStageAsksWithTheRecordingsOnlyWhenTheSettingIsExactlyYes) {
    const SettingCase& c = GetParam();
    TouchStage stage;
    record(c);
    stage.activate();
    const auto& asks = stage.stage();

    EXPECT_EQ(asks.AudioSilaba[0], stage.syllableVoice(0)) << "no recording of ma: the built-in voice stays";
    if (c.used) {
        EXPECT_NEAR(asks.AudioSilaba[2]->length(), recordedMi, 1e-4);
        EXPECT_NEAR(asks.AudioDondeDice->length(), recordedDondeDice, 1e-4);
        EXPECT_EQ(stage.caritaVoice().clip(), asks.AudioDondeDice) << "the first question already uses it";
        // The syllable follows the recorded question voice.
        stage.test.frames(framesUntil(recordedDondeDice) - 1);
        EXPECT_EQ(stage.caritaVoice().clip(), asks.AudioDondeDice);
        stage.test.frames(1);
        EXPECT_EQ(stage.caritaVoice().clip(), stage.syllableVoice(0));
    } else {
        EXPECT_EQ(asks.AudioSilaba[2], stage.syllableVoice(2));
        EXPECT_EQ(asks.AudioDondeDice, stage.dondeDice());
    }
}

// Without a name generator gtest numbers these cases 0 to 5, and the operator above prints the
// setting.
INSTANTIATE_TEST_SUITE_P(Settings, OrderRecordedVoices, ::testing::ValuesIn(settingCases));
