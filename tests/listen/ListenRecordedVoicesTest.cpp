/*
 * Checks that a parent's recordings take the place of the generated voices of the Listen test, and
 * that the timeline then follows their lengths. Both tests build a ListenLesson, put the
 * recordings and the setting in the store and then activate the lesson, because the voices are
 * chosen at activation. The recorded lengths differ from the built-in ones, so a length or a frame
 * number tells which voice was used.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escuchar/RepiteDespuesDeMi.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/WavFile.h"
#include "tests/listen/ListenLesson.h"
#include "tests/listen/ListenTiming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace perico;
using namespace perico::test;

namespace {

constexpr float recordedRepite = 0.8f;
constexpr float recordedMe = 0.3f; // card 1 shows "me"; its built-in voice is 0.75 s

// A parent's recording as the recorder leaves it: mono 44100 Hz samples under a
// header that declares two channels at 22050, at the store path of its name.
void writeRecording(std::string_view folder, std::string_view name, float seconds) {
    // The count fits the declared header too: 0.3 s gives 13230 samples, and two channels at 22050
    // also use up 44100 samples a second, so the clip still measures 0.3 s.
    const auto samples = static_cast<std::size_t>(std::lround(seconds * 44100));
    AudioClip clip(std::string(name), 2, 22050, std::vector<float>(samples, 0.1f));
    WavFile::savePcm16(SaveOpenPlayerData::GetFilePath(ClavesGuardado::Grabacion(folder, name)), clip);
}

void writeRecordings() {
    writeRecording(ClavesGuardado::carpetaSilabas, "me", recordedMe);
    writeRecording(ClavesGuardado::carpetaOtrosSonidos, "Repite después de mi", recordedRepite);
}

void setUseRecordedAudio(const std::string& value) {
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::UseRecordedAudio.nombre), value);
}

} // namespace

TEST(ListenRecordedVoices, RecordingsReplaceTheBuiltInVoicesOnlyWhenTheSettingIsExactlyYes) {
    struct Case {
        std::optional<std::string> setting;
        bool used;
    };
    const Case cases[] = {{std::nullopt, false}, {"", false},     {"yes", false}, {"YES", false},
                          {"Yes ", false},       {" Yes", false}, {"No", false},  {"Yes", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? "\"" + *c.setting + "\"" : std::string("absent"));
        ListenLesson lesson;
        const auto builtInMa = lesson.cardVoice(0).clip();
        const auto builtInMe = lesson.cardVoice(1).clip();
        writeRecordings();
        // An absent setting is left unwritten, which keeps it a different case from a stored empty
        // string.
        if (c.setting) setUseRecordedAudio(*c.setting);
        lesson.activate();

        EXPECT_EQ(lesson.cardVoice(0).clip(), builtInMa) << "no recording of ma: the built-in voice stays";
        if (c.used) {
            EXPECT_NEAR(lesson.cardVoice(1).clip()->length(), recordedMe, 1e-4);
            EXPECT_NEAR(lesson.behaviour().Repite->length(), recordedRepite, 1e-4);
        } else {
            EXPECT_EQ(lesson.cardVoice(1).clip(), builtInMe);
            EXPECT_EQ(lesson.behaviour().Repite, lesson.builtInRepite());
        }
    }
}

TEST(ListenRecordedVoices, TheTimelineFollowsTheRecordingsLengths) {
    ListenLesson lesson;
    writeRecordings();
    setUseRecordedAudio("Yes");
    lesson.activate();
    const ListenTimeline t = lesson.run(wholeListenTest);

    ASSERT_EQ(t.repitePlays.size(), 2u);
    // 0.8 s and the second after it make 108 frames; the built-in 0.5 s voice would give 90.
    const int repiteAndASecond = framesIn(recordedRepite + 1.0);
    EXPECT_EQ(t.shown[0], t.repitePlays[0] + repiteAndASecond);
    EXPECT_EQ(t.shown[5], t.repitePlays[1] + repiteAndASecond)
        << "the recording is heard the second time too";
    // With 0.3 s the scale passes 0.99 in 6 frames; the built-in 0.75 s voice would take 15.
    EXPECT_EQ(t.full[1] - t.shown[1], growthFrames(recordedMe));

    // The parrot speaks for a third of the recording, from the frame after the card appears.
    const auto from = static_cast<std::size_t>(t.shown[1]);
    // A third of 0.3 s is 6 frames, so the parrot speaks in frames shown + 1 to shown + 6 and is
    // silent at shown + 7.
    const auto third = static_cast<std::size_t>(framesIn(recordedMe / 3.0));
    EXPECT_TRUE(t.speaking[from + third]);
    EXPECT_FALSE(t.speaking[from + third + 1]);
}
