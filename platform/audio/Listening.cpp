/*
 * Ties a microphone stream and the mixer's tap to one VoiceListener, whose existence is the on
 * state. Both objects are borrowed, so they must outlive the listening.
 */
#include "platform/audio/Listening.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/SpeexVoiceDetector.h"

namespace perico {

Listening::Listening() : maker_([] { return std::make_unique<SpeexVoiceDetector>(); }) {}

bool Listening::start(Microphone& microphone, AudioMixer& mixer) {
    // Ends earlier listening on the objects it began with, before the pointers change.
    stop();
    if (!microphone.startStream(VoiceDetector::frequency)) return false;
    microphone_ = &microphone;
    mixer_ = &mixer;
    mixer.setTapped(true);
    listener_ = std::make_unique<VoiceListener>(maker_());
    return true;
}

void Listening::stop() {
    if (!listener_) return;
    microphone_->end();
    mixer_->setTapped(false);
    listener_.reset();
    heard_ = false;
}

void Listening::advance() {
    if (!listener_) return;
    mixer_->takeTapped(played_);
    // The played sound goes in before the capture it is the reference for.
    listener_->addPlayed(played_, AudioMixer::sampleRate);
    heard_ = listener_->addCaptured(microphone_->streamed());
}

} // namespace perico
