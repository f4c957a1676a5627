#include "platform/audio/MixerVoice.h"

#include <algorithm>
#include <cmath>

namespace perico {

void MixerVoice::setClip(const AudioClip* clip) {
    state_ = State::Stopped;
    position_ = 0;
    samples_ = clip ? clip->shareSamples() : nullptr;
    data_ = samples_ ? samples_->data() : nullptr;
    channels_ = clip ? clip->channels() : 1;
    frequency_ = clip ? clip->frequency() : 1;
    count_ = clip ? static_cast<std::int64_t>(clip->sampleCount()) : 0;
    frames_ = static_cast<double>(count_);
    group_ = clip ? clip->group() : AudioGroup::Effects;
}

void MixerVoice::play() {
    if (!samples_) return;
    position_ = pitch_ < 0 ? frames_ : 0;
    state_ = frames_ > 0 ? State::Playing : State::Stopped;
}

void MixerVoice::stop() {
    state_ = State::Stopped;
    position_ = 0;
}

void MixerVoice::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void MixerVoice::resume() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void MixerVoice::setVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void MixerVoice::setPitch(float pitch) {
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, -maxPitch, maxPitch) : 0.0f;
}

void MixerVoice::setTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    position_ = std::clamp(static_cast<double>(seconds) * frequency_, 0.0, frames_);
}

float MixerVoice::time() const {
    // In single precision like the clip's length, so a play that ran to the end
    // reads exactly the clip's length.
    return static_cast<float>(position_) / static_cast<float>(frequency_);
}

void MixerVoice::mix(float* out, std::size_t frames, int outputRate, float gain) {
    if (state_ != State::Playing) return;
    double step = static_cast<double>(pitch_) * frequency_ / outputRate;
    if (step == 0) return;
    if (out) decodeAhead(frames, step);
    for (std::size_t i = 0; i < frames && state_ == State::Playing; ++i) {
        if (out) addFrame(out + 2 * i, step, gain);
        moveOn(step);
    }
}

// A streamed clip decodes as far as these frames will read: the decoded part is a
// prefix, so going backwards needs nothing new unless a loop wraps to the end.
void MixerVoice::decodeAhead(std::size_t frames, double step) const {
    double reach = step > 0 ? position_ + step * static_cast<double>(frames) : loop_ ? frames_ : position_;
    auto last = static_cast<std::int64_t>(std::min(reach, frames_)) + 2;
    samples_->ensure(static_cast<std::size_t>(std::min(last, count_)) * static_cast<std::size_t>(channels_));
}

void MixerVoice::addFrame(float* out, double step, float gain) const {
    // Going backwards, a frame covers the stretch just below the position.
    double at = step < 0 ? position_ + step : position_;
    auto whole = static_cast<std::int64_t>(at);
    if (static_cast<double>(whole) > at) --whole;
    auto fraction = static_cast<float>(at - static_cast<double>(whole));
    const float* first = frameAt(whole);
    const float* second = frameAt(whole + 1);
    float left = first[0] + (second[0] - first[0]) * fraction;
    float right = channels_ == 1 ? left : first[1] + (second[1] - first[1]) * fraction;
    out[0] += left * volume_ * gain;
    out[1] += right * volume_ * gain;
}

const float* MixerVoice::frameAt(std::int64_t index) const {
    if (loop_) {
        // Readings stay within a step of the clip; the division only for steps longer than the clip.
        if (index >= count_) index -= count_;
        if (index < 0) index += count_;
        if (index < 0 || index >= count_) index = (index % count_ + count_) % count_;
    } else {
        index = std::clamp<std::int64_t>(index, 0, count_ - 1);
    }
    return data_ + index * channels_;
}

void MixerVoice::moveOn(double step) {
    position_ += step;
    bool ended = step > 0 ? position_ >= frames_ : position_ <= 0;
    if (!ended) return;
    if (!loop_) {
        state_ = State::Stopped;
        position_ = step > 0 ? frames_ : 0;
        return;
    }
    position_ = std::fmod(position_, frames_);
    if (step < 0 && position_ <= 0) position_ += frames_;
}

} // namespace perico
