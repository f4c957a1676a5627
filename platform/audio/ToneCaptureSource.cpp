/*
 * Synthesises a sine wave on request: open sets the rate and rewinds the phase, and each read
 * appends the next stretch to the caller's buffer.
 */
#include "platform/audio/ToneCaptureSource.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace perico {

ToneCaptureSource::ToneCaptureSource(double hertz, float amplitude) : hertz_(hertz), amplitude_(amplitude) {
    // Written as a negation so that NaN is rejected too.
    if (!(hertz > 0) || !std::isfinite(hertz))
        throw std::invalid_argument("a tone needs a positive frequency");
}

bool ToneCaptureSource::open(int frequency) {
    counter_ = FrameCounter(frequency);
    produced_ = 0;
    return true;
}

void ToneCaptureSource::read(double seconds, std::vector<float>& out) {
    auto frames = counter_.framesFor(seconds);
    double perSample = 2 * std::numbers::pi * hertz_ / counter_.rate();
    // produced_ runs on across reads, so consecutive buffers join without a phase jump.
    for (long long i = 0; i < frames; ++i, ++produced_)
        out.push_back(amplitude_ * static_cast<float>(std::sin(perSample * static_cast<double>(produced_))));
}

} // namespace perico
