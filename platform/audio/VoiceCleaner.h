#pragma once

#include <optional>
#include <span>
#include <vector>

namespace perico {

// Cleans a recorded voice as the built-in voices are made: the noise suppressed
// (libspeexdsp's preprocessor), the silence before and after the voice trimmed (the
// voice found by SpeexVoiceDetector) and the peak levelled to -1 dBFS. Mono samples
// at any rate in (beyond full scale clamped, NaN as silence), the same rate out; none
// when there is no voice in it at all.
class VoiceCleaner {
  public:
    static constexpr float peak = 0.891f; // -1 dBFS
    // Kept around the voice, so that a soft start or end is not cut.
    static constexpr double before = 0.1;
    static constexpr double after = 0.2;

    static std::optional<std::vector<float>> clean(std::span<const float> take, int frequency);

  private:
    static std::vector<bool> voicedWindows(std::span<const float> mono, int frequency);
    static std::vector<float> denoised(std::span<const float> mono, int frequency);
};

} // namespace perico
