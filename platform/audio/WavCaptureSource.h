#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/CaptureSource.h"
#include "platform/audio/FrameCounter.h"

#include <cstddef>
#include <vector>

namespace perico {

// Plays a sound into the microphone in the headless host ("--mic FILE"): the
// clip, mixed to mono and resampled to the capture rate, then silence. Each
// capture starts again from the clip's start.
class WavCaptureSource : public CaptureSource {
  public:
    explicit WavCaptureSource(AudioClip clip) : clip_(std::move(clip)) {}

    bool open(int frequency) override;
    void close() override {}
    void read(double seconds, std::vector<float>& out) override;

  private:
    float monoAt(std::size_t frame) const;
    float resampledAt(double position) const;

    AudioClip clip_;
    std::vector<float> samples_;
    FrameCounter counter_{1};
    std::size_t next_ = 0;
};

} // namespace perico
