#pragma once

#include <algorithm>
#include <cmath>

namespace perico::test {

// Frames enough for ten cards of up to 2 s voices and two Repite voices of up to 1.5 s.
constexpr int wholeListenTest = 2400;

// Whole frames of 1/60 s in a length that is a multiple of one frame.
inline int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * 60));
}

// The card growth: a + (b - a)(3s² - 2s³) from scale 0 to 1 over the clip's length
// in curve time, which runs three times as fast as the clock.
inline double growthAfter(int frames, double clipLength) {
    const double s = std::clamp(3.0 * frames / 60.0 / clipLength, 0.0, 1.0);
    return s * s * (3 - 2 * s);
}

// Frames from a card's appearance to the frame its scale first passes 0.99.
inline int growthFrames(double clipLength) {
    int frames = 1;
    while (growthAfter(frames, clipLength) <= 0.99)
        ++frames;
    return frames;
}

} // namespace perico::test
