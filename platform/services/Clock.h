#pragma once

#include <cstdint>

namespace perico {

// The one frame clock. The headless host advances it by exactly 1/60 s a frame,
// the window host by the real time elapsed (capped, so a stall is not a leap).
class Clock {
  public:
    static constexpr double fixedStep = 0.02;

    void advance(double seconds) {
        deltaTime_ = seconds;
        time_ += seconds;
        ++frameCount_;
    }

    double time() const { return time_; }
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    double deltaTimeExact() const { return deltaTime_; }
    std::int64_t frameCount() const { return frameCount_; }

    // Time that fixed steps have covered; the engine steps physics until it catches up with time().
    double fixedTime() const { return fixedTime_; }
    void advanceFixed() { fixedTime_ += fixedStep; }

  private:
    double time_ = 0;
    double deltaTime_ = 0;
    double fixedTime_ = 0;
    std::int64_t frameCount_ = 0;
};

} // namespace perico
