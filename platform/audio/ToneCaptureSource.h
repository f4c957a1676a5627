#pragma once

#include "platform/audio/CaptureSource.h"
#include "platform/audio/FrameCounter.h"

namespace perico {

// A steady sine tone, for recording in the headless host ("--mic tone:440").
class ToneCaptureSource : public CaptureSource {
  public:
    explicit ToneCaptureSource(double hertz, float amplitude = 0.5f);

    bool open(int frequency) override;
    void close() override {}
    void read(double seconds, std::vector<float>& out) override;

  private:
    double hertz_;
    float amplitude_;
    FrameCounter counter_{1};
    long long produced_ = 0;
};

} // namespace perico
