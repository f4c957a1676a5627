#pragma once

#include "platform/audio/VoiceDetector.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

struct SpeexResamplerState_;

namespace perico {

// Listens for a voice over the capture stream. The microphone's samples (mono at
// the detector's rate) and what the speakers played (the mixer's interleaved
// stereo at its rate, the echo's reference) come in as each frame brings them;
// every whole window goes to the detector. The detector is any VoiceDetector, so
// a host may bring its own.
class VoiceListener {
  public:
    explicit VoiceListener(std::unique_ptr<VoiceDetector> detector);
    ~VoiceListener();
    VoiceListener(const VoiceListener&) = delete;
    VoiceListener& operator=(const VoiceListener&) = delete;

    void addPlayed(std::span<const float> stereo, int frequency);
    // Runs the detector over the windows completed; true when any of them held a voice.
    bool addCaptured(std::span<const float> mono);
    // A voice in the latest window.
    bool hearing() const { return hearing_; }
    void reset();

  private:
    std::unique_ptr<VoiceDetector> detector_;
    SpeexResamplerState_* resampler_ = nullptr;
    int playedFrequency_ = 0;
    std::size_t latency_ = 0;
    std::vector<float> mono_;
    std::vector<float> played_;
    std::vector<float> captured_;
    bool hearing_ = false;
};

} // namespace perico
