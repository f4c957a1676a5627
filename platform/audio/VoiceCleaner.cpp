/*
 * Turns a raw take into a trimmed, denoised and levelled recording. The voice is searched for in a
 * copy at the detector's rate, while the sound that is returned comes from the take at its own
 * rate; positions pass between the two as seconds. Noise suppression runs over the full take
 * before the cut, and the gain is worked out last, from what remains after it.
 */
#include "platform/audio/VoiceCleaner.h"

#include "platform/audio/SpeexVoiceDetector.h"

#include <speex/speex_preprocess.h>
#include <speex/speex_resampler.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

namespace perico {

namespace {
constexpr std::size_t window = VoiceDetector::windowSamples;
// The detector learns the room before it can tell a voice: a recording that starts
// with the voice is preceded by its own quietest window, repeated this long.
constexpr std::size_t leadWindows = 50;

double power(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    // Mean square without the root, since the values are only compared with one another.
    return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

std::vector<float> atDetectorRate(std::span<const float> mono, int frequency) {
    int error = 0;
    SpeexResamplerState* resampler =
        speex_resampler_init(1, static_cast<spx_uint32_t>(frequency), VoiceDetector::frequency, 3, &error);
    if (!resampler) throw std::bad_alloc();
    auto in = static_cast<spx_uint32_t>(mono.size());
    // The 16 extra samples leave room for rounding: 44100 samples at 44100 Hz reserve 16000 + 16.
    auto out = static_cast<spx_uint32_t>(
        mono.size() * VoiceDetector::frequency / static_cast<std::size_t>(frequency) + 16);
    std::vector<float> resampled(out);
    speex_resampler_process_float(resampler, 0, mono.data(), &in, resampled.data(), &out);
    speex_resampler_destroy(resampler);
    // The resampler has replaced out with the number of samples it wrote, so the unused end of the
    // buffer goes.
    resampled.resize(out);
    return resampled;
}

// A microphone may deliver samples beyond full scale, or a broken one NaN: both would
// poison the suppressor's and the detector's sums.
std::vector<float> withinFullScale(std::span<const float> mono) {
    std::vector<float> out(mono.size());
    std::transform(mono.begin(), mono.end(), out.begin(),
                   [](float s) { return std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f); });
    return out;
}
} // namespace

std::vector<bool> VoiceCleaner::voicedWindows(std::span<const float> mono, int frequency) {
    std::vector<float> samples = atDetectorRate(mono, frequency);
    // A tail shorter than one window is not examined. Under 320 resampled samples there is no
    // window at all, and clean takes the empty result as no voice.
    std::size_t windows = samples.size() / window;
    if (windows == 0) return {};
    std::span<const float> all(samples);
    std::size_t quietest = 0;
    for (std::size_t w = 1; w < windows; ++w)
        if (power(all.subspan(w * window, window)) < power(all.subspan(quietest * window, window)))
            quietest = w;
    SpeexVoiceDetector detector;
    const std::vector<float> speakers(window, 0.0f);
    // The answers are ignored here; what counts is the state left in the detector, so the same
    // instance must go on to the real windows. Fifty windows of 20 ms make one second.
    for (std::size_t i = 0; i < leadWindows; ++i)
        detector.window(all.subspan(quietest * window, window), speakers);
    std::vector<bool> voiced(windows);
    for (std::size_t w = 0; w < windows; ++w)
        voiced[w] = detector.window(all.subspan(w * window, window), speakers);
    return voiced;
}

std::vector<float> VoiceCleaner::denoised(std::span<const float> mono, int frequency) {
    // The rate must be at least 100, which clean checks: a frame of zero samples would keep the
    // loop below from advancing.
    const auto frame = static_cast<std::size_t>(frequency / 100); // 10 ms
    SpeexPreprocessState* state = speex_preprocess_state_init(static_cast<int>(frame), frequency);
    if (!state) throw std::bad_alloc();
    int on = 1;
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_DENOISE, &on);
    std::vector<float> out(mono.begin(), mono.end());
    std::vector<std::int16_t> pcm(frame);
    // Frames are processed in place and in order, as the suppressor carries its noise estimate
    // from one to the next. A last part shorter than 10 ms stays as it was recorded.
    for (std::size_t at = 0; at + frame <= out.size(); at += frame) {
        for (std::size_t i = 0; i < frame; ++i)
            pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(out[at + i], -1.0f, 1.0f) * 32767.0f));
        speex_preprocess_run(state, pcm.data());
        for (std::size_t i = 0; i < frame; ++i)
            out[at + i] = static_cast<float>(pcm[i]) / 32767.0f;
    }
    speex_preprocess_state_destroy(state);
    return out;
}

std::optional<std::vector<float>> VoiceCleaner::clean(std::span<const float> take, int frequency) {
    if (frequency < 100 || take.empty()) return std::nullopt;
    const std::vector<float> mono = withinFullScale(take);
    std::vector<bool> voiced = voicedWindows(mono, frequency);
    auto first = std::find(voiced.begin(), voiced.end(), true);
    if (first == voiced.end()) return std::nullopt;
    auto last = std::find(voiced.rbegin(), voiced.rend(), true);
    const double windowSeconds = static_cast<double>(window) / VoiceDetector::frequency;
    // With the first voiced window at index 50, the voice starts at 1.0 s and the cut at 0.9 s,
    // about sample 43200 at 48 kHz. A voice right at the beginning gives a negative start, raised
    // to zero below.
    const double start = static_cast<double>(first - voiced.begin()) * windowSeconds - before;
    // rend() - last is the index of the last voiced window plus one, hence that window's end:
    // index 99 gives 2.0 s, and 2.2 s with the margin. The result may pass the take's end, so it
    // is limited to mono.size().
    const double end = static_cast<double>(voiced.rend() - last) * windowSeconds + after;
    auto from = static_cast<std::size_t>(std::max(0.0, start) * frequency);
    auto to = std::min(mono.size(), static_cast<std::size_t>(end * frequency));
    // The suppressor learns the noise from the whole take, the trimmed parts too.
    std::vector<float> clean = denoised(mono, frequency);
    clean = std::vector<float>(clean.begin() + static_cast<std::ptrdiff_t>(from),
                               clean.begin() + static_cast<std::ptrdiff_t>(to));
    float loudest = 0;
    for (float s : clean)
        loudest = std::max(loudest, std::abs(s));
    // Suppression can leave pure zeros, and the gain below divides by loudest.
    if (loudest <= 0) return std::nullopt;
    for (float& s : clean)
        s *= peak / loudest;
    return clean;
}

} // namespace perico
