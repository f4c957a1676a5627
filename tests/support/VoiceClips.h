#pragma once

#include "platform/audio/VoiceDetector.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace perico::test {

// Sound for the voice detector's and the recorder's tests and bench, mono at the
// detector's rate unless asked for another: syllables spoken by espeak-ng, made once
// per run in a temporary folder, and the noises a child's room has.
class VoiceClips {
  public:
    // espeak-ng's Spanish voice at `pitch` (0-99) and `wordsPerMinute`.
    static std::vector<float> syllable(const std::string& text, int pitch, int wordsPerMinute,
                                       int frequency = VoiceDetector::frequency);
    // The WAV file espeak-ng wrote for it, as a microphone source (--mic) takes it.
    static std::filesystem::path spoken(const std::string& text, int pitch, int wordsPerMinute);
    // A WAV file (any rate) at `frequency`, through sox.
    static std::vector<float> load(const std::filesystem::path& wav,
                                   int frequency = VoiceDetector::frequency);
    static std::vector<float> white(std::size_t count, std::uint32_t seed);
    static std::vector<float> pink(std::size_t count, std::uint32_t seed);
    static std::vector<float> hum(std::size_t count);
    // The app's soundtrack as the speakers play it, looped to `count`.
    static std::vector<float> soundtrack(std::size_t count);

    // Power of the voiced part: the 20 ms windows within 20 dB of the loudest.
    static double speechPower(const std::vector<float>& voice);
    static double power(const std::vector<float>& samples);
    // `noise` scaled to `targetPower`.
    static std::vector<float> scaled(std::vector<float> noise, double targetPower);
};

} // namespace perico::test
