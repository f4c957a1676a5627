#pragma once

#include "platform/audio/VoiceDetector.h"

#include <array>
#include <cstdint>
#include <deque>

struct SpeexEchoState_;
struct SpeexPreprocessState_;

namespace perico {

// Voice activity over libspeexdsp: the echo canceller takes out what the speakers
// played, the preprocessor suppresses the noise and gives its voice probability,
// and a voice is heard when that probability and the cleaned window's level stay
// up for a few windows. While the speakers play (and a short echo tail after),
// nothing counts: the app's own voice is never taken for the child.
class SpeexVoiceDetector : public VoiceDetector {
  public:
    SpeexVoiceDetector();
    ~SpeexVoiceDetector() override;
    SpeexVoiceDetector(const SpeexVoiceDetector&) = delete;
    SpeexVoiceDetector& operator=(const SpeexVoiceDetector&) = delete;

    bool window(std::span<const float> capture, std::span<const float> played) override;
    void reset() override;

  private:
    using Window = std::array<std::int16_t, windowSamples>;
    static void toPcm(std::span<const float> from, Window& to);
    void open();
    void close();
    bool voicedWindow(double level, bool speexVoice);

    SpeexEchoState_* echo_ = nullptr;
    SpeexPreprocessState_* preprocess_ = nullptr;
    Window capture_{};
    Window played_{};
    Window cleaned_{};
    // The cleaned windows' smoothed power over the last seconds: its minimum is the
    // noise floor, which follows music or a fan as it changes but not a short syllable.
    std::deque<double> recent_;
    double smoothed_ = 0;
    int voicedRun_ = 0;
    int hold_ = 0;
};

} // namespace perico
