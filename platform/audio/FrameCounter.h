#pragma once

#include <cmath>
#include <cstdint>

namespace perico {

// Turns frame times into whole sample frames at a fixed rate without drift: the
// running total of seconds is rounded, not each step, so 60 steps of 1/60 s at
// 44100 Hz give exactly 44100 frames.
class FrameCounter {
  public:
    explicit FrameCounter(int rate) : rate_(rate) {}

    std::int64_t framesFor(double seconds) {
        if (!(seconds > 0)) return 0;
        seconds_ += seconds;
        std::int64_t total = std::llround(seconds_ * rate_);
        std::int64_t frames = total - frames_;
        frames_ = total;
        return frames;
    }

    int rate() const { return rate_; }

  private:
    int rate_;
    double seconds_ = 0;
    std::int64_t frames_ = 0;
};

} // namespace perico
