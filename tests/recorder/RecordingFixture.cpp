/*
 * Puts a capture source in place, records for a given number of frames and reads the stored result
 * back as raw bytes or as samples. A microphone has to be chosen before record() is called, since
 * that is when capture runs. A missing file reads as no bytes and therefore as no samples, so a
 * test can compare contents without first asking whether the file exists.
 */
#include "tests/recorder/RecordingFixture.h"

#include "Scripts/CrearEditarLecciones/AudioRecorder.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/CaptureSourceFactory.h"
#include "platform/files/FileSystem.h"
#include "tests/recorder/ScriptedCapture.h"

namespace perico::test {

RecordingFixture::RecordingFixture() {
    test.start("Editor", [](Scene& scene) { scene.createObject("RecButton"); });
    test.frames(1);
}

void RecordingFixture::microphoneFrom(std::vector<float> samples) {
    test.platform().microphone().setSource(std::make_unique<ScriptedCapture>(std::move(samples)));
}

void RecordingFixture::microphoneTone() {
    test.platform().microphone().setSource(CaptureSourceFactory::fromFlag("tone:440"));
}

bool RecordingFixture::record(const std::string& name, int frames, int lengthSeconds) {
    EXPECT_TRUE(AudioRecorder::StartRecording(lengthSeconds, name));
    test.frames(frames);
    return AudioRecorder::StopRecording();
}

std::filesystem::path RecordingFixture::fileOf(const std::string& name) {
    return SaveOpenPlayerData::GetFilePath(name + ".data");
}

std::vector<std::uint8_t> RecordingFixture::bytesOf(const std::string& name) {
    return FileSystem::readBytes(fileOf(name)).value_or(std::vector<std::uint8_t>{});
}

std::vector<std::int16_t> RecordingFixture::samplesOf(const std::string& name) {
    std::vector<std::uint8_t> bytes = bytesOf(name);
    std::vector<std::int16_t> samples;
    // The `at + 1` test drops a trailing odd byte, and a file of 44 bytes or fewer gives no
    // samples.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, at, 2)));
    return samples;
}

std::uint32_t RecordingFixture::littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at,
                                             std::size_t width) {
    std::uint32_t value = 0;
    // Lowest byte first: 0x44 0xAC gives 0x44 + 0xAC00 = 44100. `width` must not exceed 4, the
    // size of the result, and at() throws if the range runs past the end.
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
