/*
 * Drives one mixer voice and keeps its own record of the clip and settings beside it. The setters
 * write the record first and then the voice, so a copy can set up its new voice from the record
 * alone. Playing state and position live in the mixer and are asked for there.
 */
#include "platform/sound/AudioPlayer.h"

#include "platform/core/Platform.h"

#include <algorithm>
#include <cmath>

namespace perico {

// mixer_ is declared before voice_, so it is already bound when the voice is created from it.
AudioPlayer::AudioPlayer() : mixer_(Platform::current().audio()), voice_(mixer_.createVoice()) {}

AudioPlayer::AudioPlayer(const AudioPlayer& other)
    : Component(other), mixer_(other.mixer_), voice_(mixer_.createVoice()), clip_(other.clip_),
      volume_(other.volume_), pitch_(other.pitch_), loop_(other.loop_), playOnStart_(other.playOnStart_) {
    applySettings();
}

AudioPlayer::~AudioPlayer() {
    mixer_.destroyVoice(voice_);
}

// Needed after copying, since the copy's voice is newly created and has none of the copied
// settings.
void AudioPlayer::applySettings() {
    // The mixer gets a plain pointer; this player's share of the clip stays in clip_.
    mixer_.setClip(voice_, clip_.get());
    mixer_.setVolume(voice_, volume_);
    mixer_.setPitch(voice_, pitch_);
    mixer_.setLoop(voice_, loop_);
}

void AudioPlayer::setClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    mixer_.setClip(voice_, clip_.get());
}

void AudioPlayer::play() {
    // Without a clip nothing happens, not even a warning or an event.
    if (!clip_) return;
    // A refused play is logged but emits no "sound" event, and the voice is left as it was.
    if (!isActiveAndEnabled()) {
        Platform::current().log().warning("the audio player of '" +
                                          (isAttached() ? objectName() : std::string()) +
                                          "' is switched off; play of '" + clip_->name() + "' ignored");
        return;
    }
    mixer_.play(voice_);
    if (clip_->source().empty())
        Platform::current().events().emit("sound", {{"clip", clip_->name()}});
    else
        Platform::current().events().emit("sound", {{"clip", clip_->name()}, {"file", clip_->source()}});
}

void AudioPlayer::stop() {
    // This must come before the voice is stopped, because isPlaying() asks the voice itself.
    if (clip_ && isPlaying()) Platform::current().events().emit("silence", {{"clip", clip_->name()}});
    mixer_.stop(voice_);
}

void AudioPlayer::pause() {
    mixer_.pause(voice_);
}

void AudioPlayer::resume() {
    mixer_.resume(voice_);
}

bool AudioPlayer::isPlaying() const {
    return mixer_.isPlaying(voice_);
}

bool AudioPlayer::isPaused() const {
    return mixer_.isPaused(voice_);
}

void AudioPlayer::setVolume(float volume) {
    // The finite test comes first because clamp would let NaN through. Infinity becomes 0, not 1.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    mixer_.setVolume(voice_, volume_);
}

void AudioPlayer::setPitch(float pitch) {
    // An infinite pitch gives 0 rather than the limit, while a finite 1500 gives 1000.
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, -MixerVoice::maxPitch, MixerVoice::maxPitch) : 0.0f;
    mixer_.setPitch(voice_, pitch_);
}

void AudioPlayer::setLoop(bool loop) {
    loop_ = loop;
    mixer_.setLoop(voice_, loop_);
}

float AudioPlayer::time() const {
    return mixer_.time(voice_);
}

void AudioPlayer::setTime(float seconds) {
    mixer_.setTime(voice_, seconds);
}

// Goes through play(), so the clip and enabled checks and the event apply here too.
void AudioPlayer::start() {
    if (playOnStart_) play();
}

void AudioPlayer::onDisable() {
    stop();
}

void AudioPlayer::onDestroy() {
    stop();
}

} // namespace perico
