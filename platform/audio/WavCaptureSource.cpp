/*
 * Feeds a stored clip out as if a microphone were delivering it. Opening renders the clip at the
 * capture rate in one go, so reading only copies the next piece and pads with zeros once the clip
 * has run out.
 */
#include "platform/audio/WavCaptureSource.h"

#include <algorithm>
#include <cmath>

namespace perico {

bool WavCaptureSource::open(int frequency) {
    // Clip frames per output sample: a 48000 Hz clip captured at 16000 gives 3, so output sample 2
    // is taken at position 6.
    double ratio = static_cast<double>(clip_.frequency()) / frequency;
    auto count = static_cast<std::size_t>(std::floor(static_cast<double>(clip_.sampleCount()) / ratio));
    samples_.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        samples_[i] = resampledAt(static_cast<double>(i) * ratio);
    counter_ = FrameCounter(frequency);
    next_ = 0;
    return true;
}

void WavCaptureSource::read(double seconds, std::vector<float>& out) {
    auto frames = static_cast<std::size_t>(counter_.framesFor(seconds));
    // next_ keeps growing during the silence after the clip, so it is limited before it serves as
    // an offset.
    std::size_t start = std::min(next_, samples_.size());
    std::size_t fromClip = std::min(frames, samples_.size() - start);
    auto first = samples_.begin() + static_cast<std::ptrdiff_t>(start);
    out.insert(out.end(), first, first + static_cast<std::ptrdiff_t>(fromClip));
    out.insert(out.end(), frames - fromClip, 0.0f);
    next_ += frames;
}

float WavCaptureSource::monoAt(std::size_t frame) const {
    auto channels = static_cast<std::size_t>(clip_.channels());
    std::span<const float> frameSamples = clip_.samples().subspan(frame * channels, channels);
    float sum = 0;
    for (float sample : frameSamples)
        sum += sample;
    return sum / static_cast<float>(channels);
}

float WavCaptureSource::resampledAt(double position) const {
    std::size_t first = std::min(static_cast<std::size_t>(position), clip_.sampleCount() - 1);
    std::size_t second = std::min(first + 1, clip_.sampleCount() - 1);
    auto fraction = static_cast<float>(position - static_cast<double>(first));
    float a = monoAt(first);
    // Linear interpolation: position 2.25 takes three quarters of frame 2 and one quarter of frame
    // 3. On the last frame both neighbours are the same.
    return a + (monoAt(second) - a) * fraction;
}

} // namespace perico
