#pragma once

#include <span>

namespace perico {

// Tells a voice from noise one short window at a time: the capture, and what the
// speakers played over the same window (the echo's reference), both mono at
// `frequency`. Behind this interface so a host may bring its own (the browser's).
class VoiceDetector {
  public:
    static constexpr int frequency = 16000;
    static constexpr int windowSamples = 320; // 20 ms

    virtual ~VoiceDetector() = default;

    // True while the windows so far hold a voice (with a short hold after it stops).
    virtual bool window(std::span<const float> capture, std::span<const float> played) = 0;
    // Forgets the noise and the echo learned so far.
    virtual void reset() = 0;
};

} // namespace perico
