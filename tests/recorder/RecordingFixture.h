#pragma once

#include "tests/support/TestEngine.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace perico::test {

// A headless engine running an empty scene, whose microphone a test feeds, and
// the files the recorder leaves in the store.
class RecordingFixture : public ::testing::Test {
  public:
    // A parent saying "ma" at the microphone's rate, from its first sound to its last.
    static std::vector<float> voice();

  protected:
    RecordingFixture();

    void microphoneFrom(std::vector<float> samples);

    // What the recorder saves of `useful` (the capture less its trailing silence and
    // first samples): the cleaned voice, as the file's 16-bit samples.
    static std::vector<std::int16_t> savedFrom(const std::vector<float>& useful);

    // Starts a recording of at most `lengthSeconds`, lets `frames` frames of 1/60 s
    // pass and stops it; StopRecording's answer.
    bool record(const std::string& name, int frames, int lengthSeconds = 1);

    // The store file of a recording name, and its bytes (empty when there is none).
    static std::filesystem::path fileOf(const std::string& name);
    static std::vector<std::uint8_t> bytesOf(const std::string& name);
    // The 16-bit samples after the 44 header bytes.
    static std::vector<std::int16_t> samplesOf(const std::string& name);
    static std::uint32_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at,
                                      std::size_t width);
    // Every file under the data folder, wherever it is.
    std::vector<std::filesystem::path> allFiles() const;

    TestEngine test;
};

} // namespace perico::test
