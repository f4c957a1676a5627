/*
 * Supplies the Order tests with sounds, stored settings, logged errors and simulated taps. The
 * sounds are synthesised, so a test can choose their length; recordings and settings go through
 * the game's own save code, and errors are read from the current platform's log.
 */
#include "tests/order/OrderSupport.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Platform.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/TestEngine.h"

namespace perico::test {

namespace {
// Used as the sample rate of the clips, not as their pitch: sin(0.3 i) at 8000 samples a second is
// a tone of about 382 Hz.
constexpr int toneFrequency = 8000;
constexpr int recordingRate = 44100;
} // namespace

std::shared_ptr<const AudioClip> voice(const std::string& name, float seconds) {
    const auto count = static_cast<std::size_t>(std::lround(seconds * toneFrequency));
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = 0.25f * std::sin(static_cast<float>(i) * 0.3f);
    return std::make_shared<const AudioClip>(name, 1, toneFrequency, std::move(samples));
}

void writeRecording(std::string_view folder, std::string_view name, float seconds) {
    // Mono samples at 44100 under a header that declares two channels at 22050.
    const auto frames = static_cast<std::size_t>(std::lround(seconds * recordingRate / 2));
    // One second gives 22050 frames of two values, 44100 in all, so the length stays right under
    // the halved rate.
    AudioClip clip(std::string(name), 2, recordingRate / 2, std::vector<float>(2 * frames, 0.1f));
    WavFile::savePcm16(SaveOpenPlayerData::GetFilePath(ClavesGuardado::Grabacion(folder, name)), clip);
}

void setUseRecordedAudio(const std::string& value) {
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::UseRecordedAudio.nombre), value);
}

std::vector<std::string> loggedErrors() {
    std::vector<std::string> errors;
    for (const Log::Entry& entry : Platform::current().log().history())
        if (entry.level == Log::Level::Error) errors.push_back(entry.text);
    return errors;
}

void tap(TestEngine& test, const SceneObject& object) {
    UiSystem& ui = *test.engine().system<UiSystem>();
    // Taken once, so the release lands where the press did even if the object moves in the frame
    // between.
    const Vec2 at = object.transform().position().xy();
    ui.pointerDown(0, at);
    test.frames(1);
    ui.pointerUp(0, at);
    test.frames(1);
}

} // namespace perico::test
