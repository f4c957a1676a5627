#pragma once

#include "platform/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace perico {

// One playing sound inside the mixer: a clip's samples, a position in clip frames
// and the player's settings. Linear resampling; a negative pitch plays backwards.
// Not thread-safe by itself: the mixer's lock guards it.
class MixerVoice {
  public:
    // Far beyond any audible use; keeps every reading position a valid frame number.
    static constexpr float maxPitch = 1000.0f;

    void setClip(const AudioClip* clip);

    // Restarts from the start, or from the end when the pitch is negative.
    void play();
    void stop();
    void pause();
    void resume();

    void setVolume(float volume);
    void setPitch(float pitch);
    void setLoop(bool loop) { loop_ = loop; }
    // Seconds into the clip, clamped to the clip.
    void setTime(float seconds);
    float time() const;

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }

    // The group of the clip it holds (effects without one).
    AudioGroup group() const { return group_; }

    // Adds `frames` stereo frames at `outputRate` into out (interleaved), scaled by
    // `gain` over the voice's own volume, and moves on; with out null it only moves
    // on, exactly as far.
    void mix(float* out, std::size_t frames, int outputRate, float gain = 1);

  private:
    enum class State { Stopped, Playing, Paused };

    void decodeAhead(std::size_t frames, double step) const;
    void addFrame(float* out, double step, float gain) const;
    const float* frameAt(std::int64_t index) const;
    void moveOn(double step);

    std::shared_ptr<const ClipSamples> samples_;
    const float* data_ = nullptr;
    std::int64_t count_ = 0;
    int channels_ = 1;
    int frequency_ = 1;
    double frames_ = 0;
    double position_ = 0;
    float volume_ = 1;
    AudioGroup group_ = AudioGroup::Effects;
    float pitch_ = 1;
    bool loop_ = false;
    State state_ = State::Stopped;
};

} // namespace perico
