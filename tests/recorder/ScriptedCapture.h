#pragma once

#include "platform/audio/CaptureSource.h"
#include "platform/audio/FrameCounter.h"

#include <cstddef>
#include <vector>

namespace perico::test {

// A microphone that delivers exactly the samples given, in step with the clock, and
// then silence: for recordings whose every sample a test must know (a tone or a
// resampled file cannot give NaN, infinities or values beyond +-1).
class ScriptedCapture : public CaptureSource {
  public:
    explicit ScriptedCapture(std::vector<float> samples) : samples_(std::move(samples)) {}

    bool open(int frequency) override;
    void close() override {}
    void read(double seconds, std::vector<float>& out) override;

  private:
    std::vector<float> samples_;
    FrameCounter counter_{1};
    std::size_t next_ = 0;
};

} // namespace perico::test
