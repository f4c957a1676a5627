#include "platform/audio/SpeexVoiceDetector.h"

#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace perico {

namespace {
constexpr int echoTailSamples = VoiceDetector::frequency / 5; // 200 ms of room echo
// A window counts as voiced when the preprocessor's voice probability is up and
// the cleaned window stands this far above the noise floor.
constexpr double voiceOverNoise = 4.0; // power ratio, 6 dB
// Nothing quieter than about -50 dBFS is a child at the microphone, however quiet the
// room: the canceller's leftovers over silence are not.
constexpr double quietestVoice = 1e-5;
// The floor is the least smoothed power over this many windows (2 s).
constexpr std::size_t floorWindows = 100;
constexpr double smoothing = 0.3;
// Percent of the preprocessor's voice probability (its defaults as a detector).
constexpr int probabilityToStart = 35;
constexpr int probabilityToContinue = 20;
// A voice starts after this many voiced windows in a row and is held this long
// after the last one, so one click is no voice and a consonant's gap no silence.
constexpr int voicedToStart = 3;
constexpr int holdWindows = 10;
// While the speakers play, a window is the child's only when the echo canceller
// leaves at least this share of its power: a voice over the echo is not cancelled.
constexpr double echoLeft = 0.5;
// The speakers count as playing above this level (about -60 dBFS).
constexpr double playedPower = 1e-6;
double power(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

template <class Window> double power(const Window& pcm) {
    double sum = 0;
    for (auto s : pcm) {
        double v = s / 32768.0;
        sum += v * v;
    }
    return sum / static_cast<double>(pcm.size());
}
} // namespace

SpeexVoiceDetector::SpeexVoiceDetector() {
    open();
}

SpeexVoiceDetector::~SpeexVoiceDetector() {
    close();
}

void SpeexVoiceDetector::open() {
    echo_ = speex_echo_state_init(windowSamples, echoTailSamples);
    preprocess_ = speex_preprocess_state_init(windowSamples, frequency);
    if (!echo_ || !preprocess_) {
        close();
        throw std::bad_alloc();
    }
    int rate = frequency;
    speex_echo_ctl(echo_, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    speex_preprocess_ctl(preprocess_, SPEEX_PREPROCESS_SET_ECHO_STATE, echo_);
    int on = 1;
    int off = 0;
    speex_preprocess_ctl(preprocess_, SPEEX_PREPROCESS_SET_DENOISE, &on);
    // Gain control would lift the noise floor the level test compares against.
    speex_preprocess_ctl(preprocess_, SPEEX_PREPROCESS_SET_AGC, &off);
    speex_preprocess_ctl(preprocess_, SPEEX_PREPROCESS_SET_DEREVERB, &off);
    recent_.clear();
    smoothed_ = 0;
    voicedRun_ = hold_ = 0;
}

void SpeexVoiceDetector::close() {
    if (preprocess_) speex_preprocess_state_destroy(preprocess_);
    if (echo_) speex_echo_state_destroy(echo_);
    preprocess_ = nullptr;
    echo_ = nullptr;
}

void SpeexVoiceDetector::reset() {
    close();
    open();
}

void SpeexVoiceDetector::toPcm(std::span<const float> from, Window& to) {
    std::size_t count = std::min(from.size(), to.size());
    for (std::size_t i = 0; i < count; ++i)
        to[i] = static_cast<std::int16_t>(std::lround(std::clamp(from[i], -1.0f, 1.0f) * 32767.0f));
    std::fill(to.begin() + static_cast<std::ptrdiff_t>(count), to.end(), std::int16_t{0});
}

bool SpeexVoiceDetector::window(std::span<const float> capture, std::span<const float> played) {
    toPcm(capture, capture_);
    toPcm(played, played_);
    speex_echo_cancellation(echo_, capture_.data(), played_.data(), cleaned_.data());
    // The level is taken before the noise suppression, whose output flickers over a
    // steady noise; the voice probability after it. The canceller can only take
    // sound away: where its output is louder than what came in, it is subtracting an
    // echo that is not there (the speakers played what the microphone did not hear).
    double level = std::min(power(cleaned_), power(capture_));
    speex_preprocess_run(preprocess_, cleaned_.data());
    int probability = 0;
    speex_preprocess_ctl(preprocess_, SPEEX_PREPROCESS_GET_PROB, &probability);
    // The preprocessor's own thresholds for a voice to start and to go on.
    bool speexVoice = probability >= (voicedRun_ > 0 ? probabilityToContinue : probabilityToStart);
    bool voiced = voicedWindow(level, speexVoice);
    // Mostly echo: what the canceller took out was the bulk of what came in.
    if (power(played) > playedPower && level < echoLeft * power(capture_)) {
        voicedRun_ = hold_ = 0;
        return false;
    }
    voicedRun_ = voiced ? voicedRun_ + 1 : 0;
    if (voicedRun_ >= voicedToStart)
        hold_ = holdWindows;
    else if (hold_ > 0 && !voiced)
        --hold_;
    return hold_ > 0;
}

bool SpeexVoiceDetector::voicedWindow(double level, bool speexVoice) {
    smoothed_ = recent_.empty() ? level : smoothed_ + smoothing * (level - smoothed_);
    recent_.push_back(smoothed_);
    if (recent_.size() > floorWindows) recent_.pop_front();
    double floor = *std::min_element(recent_.begin(), recent_.end());
    // Until the floor has been seen for a while there is nothing to compare with.
    if (recent_.size() < floorWindows / 4) return false;
    return speexVoice && level > std::max(voiceOverNoise * floor, quietestVoice);
}

} // namespace perico
