/*
 * Runs the recorder inside a headless engine and reads back what it leaves in the store. A test
 * gives the microphone its samples first, then takes one recording from start to stop, and the
 * file helpers go from a recording's name to its path, its bytes and its samples. The expected
 * samples come from running the voice cleaner directly, so a test can set them against those read
 * from the file.
 */
#include "tests/recorder/RecordingFixture.h"

#include "Scripts/CrearEditarLecciones/AudioRecorder.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/VoiceCleaner.h"
#include "platform/files/FileSystem.h"
#include "tests/recorder/ScriptedCapture.h"
#include "tests/support/VoiceClips.h"

#include <algorithm>
#include <optional>

namespace perico::test {

RecordingFixture::RecordingFixture() {
    test.start("Editor", [](Scene& scene) { scene.createObject("RecButton"); });
    test.frames(1);
}

void RecordingFixture::microphoneFrom(std::vector<float> samples) {
    test.platform().microphone().setSource(std::make_unique<ScriptedCapture>(std::move(samples)));
}

std::vector<float> RecordingFixture::voice() {
    std::vector<float> said = VoiceClips::syllable("ma", 50, 140, Microphone::defaultFrequency);
    auto first = std::find_if(said.begin(), said.end(), [](float s) { return s != 0.0f; });
    // The base of the reverse search lies one past the last non-zero sample, so that sample is
    // kept: 0, 3, 5, 0 gives 3, 5.
    auto last = std::find_if(said.rbegin(), said.rend(), [](float s) { return s != 0.0f; }).base();
    return {first, last};
}

std::vector<std::int16_t> RecordingFixture::savedFrom(const std::vector<float>& useful) {
    std::optional<std::vector<float>> cleaned = VoiceCleaner::clean(useful, Microphone::defaultFrequency);
    EXPECT_TRUE(cleaned) << "the voice is heard";
    std::vector<std::int16_t> samples;
    // Scaled by 32760 and truncated toward zero.
    for (float s : cleaned.value_or(std::vector<float>{}))
        samples.push_back(static_cast<std::int16_t>(s * 32760.0f));
    return samples;
}

bool RecordingFixture::record(const std::string& name, int frames, int lengthSeconds) {
    // A fatal assertion cannot stand in a function that returns a value, so after a failed start
    // the frames still run and the stop is still called.
    EXPECT_TRUE(AudioRecorder::StartRecording(lengthSeconds, name));
    test.frames(frames);
    return AudioRecorder::StopRecording();
}

std::filesystem::path RecordingFixture::fileOf(const std::string& name) {
    return SaveOpenPlayerData::GetFilePath(name + ".data");
}

std::vector<std::uint8_t> RecordingFixture::bytesOf(const std::string& name) {
    // A file that cannot be read and an empty one look the same to the caller.
    return FileSystem::readBytes(fileOf(name)).value_or(std::vector<std::uint8_t>{});
}

std::vector<std::int16_t> RecordingFixture::samplesOf(const std::string& name) {
    std::vector<std::uint8_t> bytes = bytesOf(name);
    std::vector<std::int16_t> samples;
    // Only whole pairs are read: 47 bytes give one sample, from bytes 44 and 45, and a file of 44
    // bytes or fewer gives none.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, at, 2)));
    return samples;
}

// The lowest byte comes first: 0x34, 0x12 with a width of 2 gives 0x1234. The width may be at most
// 4, and reading past the end throws.
std::uint32_t RecordingFixture::littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at,
                                             std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint32_t{bytes.at(at + i)} << (8 * i);
    return value;
}

std::vector<std::filesystem::path> RecordingFixture::allFiles() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test.dataDir()))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

} // namespace perico::test
