#include "platform/audio/VoiceListener.h"

#include <speex/speex_resampler.h>

#include <algorithm>
#include <new>

namespace perico {

namespace {
constexpr std::size_t window = VoiceDetector::windowSamples;
// What the speakers played is kept this long at most: a device that plays ahead
// of the microphone must not make the reference drift without bound.
constexpr std::size_t playedKept = 8 * window;
// How much of the microphone may wait for the speakers' reference.
constexpr std::size_t capturedWaiting = 4 * window;
constexpr int resamplerQuality = 3; // speexdsp's speech-grade setting, cheap enough per frame

void dropFront(std::vector<float>& samples, std::size_t count) {
    samples.erase(samples.begin(),
                  samples.begin() + static_cast<std::ptrdiff_t>(std::min(count, samples.size())));
}
} // namespace

VoiceListener::VoiceListener(std::unique_ptr<VoiceDetector> detector) : detector_(std::move(detector)) {}

VoiceListener::~VoiceListener() {
    if (resampler_) speex_resampler_destroy(resampler_);
}

void VoiceListener::addPlayed(std::span<const float> stereo, int frequency) {
    if (frequency != playedFrequency_) {
        if (resampler_) speex_resampler_destroy(resampler_);
        int error = 0;
        resampler_ = speex_resampler_init(1, static_cast<spx_uint32_t>(frequency), VoiceDetector::frequency,
                                          resamplerQuality, &error);
        if (!resampler_) throw std::bad_alloc();
        playedFrequency_ = frequency;
        // The resampler's filter delays what it gives; the reference must not come
        // later than its echo, or the canceller cannot take it out.
        latency_ = static_cast<std::size_t>(speex_resampler_get_output_latency(resampler_));
    }
    std::size_t frames = stereo.size() / 2;
    mono_.resize(frames);
    for (std::size_t i = 0; i < frames; ++i)
        mono_[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    std::size_t at = played_.size();
    auto out = static_cast<spx_uint32_t>(
        frames * VoiceDetector::frequency / static_cast<std::size_t>(frequency) + 2);
    played_.resize(at + out);
    auto in = static_cast<spx_uint32_t>(frames);
    speex_resampler_process_float(resampler_, 0, mono_.data(), &in, played_.data() + at, &out);
    played_.resize(at + out);
    std::size_t late = std::min(latency_, played_.size());
    dropFront(played_, late);
    latency_ -= late;
    if (played_.size() > playedKept) dropFront(played_, played_.size() - playedKept);
}

bool VoiceListener::addCaptured(std::span<const float> mono) {
    captured_.insert(captured_.end(), mono.begin(), mono.end());
    bool any = false;
    std::size_t at = 0;
    // A window waits for what the speakers played over it, unless they have fallen
    // behind the microphone for good (no device playing): then they were silent.
    for (; at + window <= captured_.size(); at += window) {
        if (played_.size() < window) {
            if (captured_.size() - at < capturedWaiting) break;
            played_.resize(window, 0.0f);
        }
        hearing_ = detector_->window(std::span<const float>(captured_).subspan(at, window),
                                     std::span<const float>(played_).first(window));
        any = any || hearing_;
        dropFront(played_, window);
    }
    dropFront(captured_, at);
    return any;
}

void VoiceListener::reset() {
    detector_->reset();
    played_.clear();
    captured_.clear();
    hearing_ = false;
}

} // namespace perico
