/*
 * Keeps the voices in one list that the control calls and the audio thread share under a single
 * mutex. Control calls look a voice up by id and change it under the lock; one whose id is unknown
 * does nothing. Rendering mixes the voices into a cleared buffer, clamps the result and, while
 * tapped, keeps a copy. Without a device, advance() turns frame time into a number of frames and
 * moves the voices by it, going through render() only when the samples are wanted.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace perico {

namespace {
// Gives the first entry whose id is not below the one sought, which may be another voice or the
// end, so callers must compare the id as well.
auto byId(std::vector<std::pair<AudioMixer::VoiceId, MixerVoice>>& voices, AudioMixer::VoiceId id) {
    return std::lower_bound(voices.begin(), voices.end(), id,
                            [](const auto& entry, auto key) { return entry.first < key; });
}
} // namespace

AudioMixer::VoiceId AudioMixer::createVoice() {
    std::lock_guard lock(mutex_);
    VoiceId id = nextId_++;
    // Appending keeps the list sorted, since each new id is larger than the last; the binary
    // search depends on this.
    voices_.emplace_back(id, MixerVoice{});
    return id;
}

void AudioMixer::destroyVoice(VoiceId voice) {
    std::lock_guard lock(mutex_);
    auto found = byId(voices_, voice);
    if (found != voices_.end() && found->first == voice) voices_.erase(found);
}

// Takes no lock itself: the caller must hold the mutex, and for as long as it uses the pointer,
// because creating or destroying a voice can move the entries.
MixerVoice* AudioMixer::find(VoiceId voice) {
    auto found = byId(voices_, voice);
    return found != voices_.end() && found->first == voice ? &found->second : nullptr;
}

const MixerVoice* AudioMixer::find(VoiceId voice) const {
    return const_cast<AudioMixer*>(this)->find(voice);
}

// The change runs with the mutex held, so it must not call the mixer's public methods, which would
// lock the same mutex again.
template <class Change> void AudioMixer::change(VoiceId voice, Change change) {
    std::lock_guard lock(mutex_);
    if (MixerVoice* found = find(voice)) change(*found);
}

void AudioMixer::setClip(VoiceId voice, const AudioClip* clip) {
    change(voice, [clip](MixerVoice& v) { v.setClip(clip); });
}
void AudioMixer::play(VoiceId voice) {
    change(voice, [](MixerVoice& v) { v.play(); });
}
void AudioMixer::stop(VoiceId voice) {
    change(voice, [](MixerVoice& v) { v.stop(); });
}
void AudioMixer::pause(VoiceId voice) {
    change(voice, [](MixerVoice& v) { v.pause(); });
}
void AudioMixer::resume(VoiceId voice) {
    change(voice, [](MixerVoice& v) { v.resume(); });
}
void AudioMixer::setVolume(VoiceId voice, float volume) {
    change(voice, [volume](MixerVoice& v) { v.setVolume(volume); });
}
void AudioMixer::setPitch(VoiceId voice, float pitch) {
    change(voice, [pitch](MixerVoice& v) { v.setPitch(pitch); });
}
void AudioMixer::setLoop(VoiceId voice, bool loop) {
    change(voice, [loop](MixerVoice& v) { v.setLoop(loop); });
}
void AudioMixer::setTime(VoiceId voice, float seconds) {
    change(voice, [seconds](MixerVoice& v) { v.setTime(seconds); });
}

float AudioMixer::time(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const MixerVoice* found = find(voice);
    return found ? found->time() : 0.0f;
}

bool AudioMixer::isPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const MixerVoice* found = find(voice);
    return found && found->isPlaying();
}

bool AudioMixer::isPaused(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const MixerVoice* found = find(voice);
    return found && found->isPaused();
}

std::size_t AudioMixer::playingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        voices_.begin(), voices_.end(), [](const auto& entry) { return entry.second.isPlaying(); }));
}

void AudioMixer::setGroupVolume(AudioGroup group, float volume) {
    std::lock_guard lock(mutex_);
    // Clamping would let NaN through, so anything not finite becomes silence; a volume of 1.7
    // becomes 1.
    groupVolumes_[static_cast<std::size_t>(group)] =
        std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

float AudioMixer::groupVolume(AudioGroup group) const {
    std::lock_guard lock(mutex_);
    return groupVolumes_[static_cast<std::size_t>(group)];
}

void AudioMixer::render(float* out, std::size_t frames) {
    // Clearing first means that with no voices the output is silence and not whatever the buffer
    // held.
    std::fill(out, out + frames * channels, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& entry : voices_)
        entry.second.mix(out, frames, sampleRate,
                         groupVolumes_[static_cast<std::size_t>(entry.second.group())]);
    // Clamped after all voices are in, so a mixed sample of 1.5 goes out as 1.
    for (std::size_t i = 0; i < frames * channels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    if (tapped_) keep(out, frames);
}

// Called with the mutex held. The limit is 44100 * 2 = 88200 floats: with 88000 kept, 512 more
// frames make 89024, and the oldest 824 are dropped.
void AudioMixer::keep(const float* out, std::size_t frames) {
    constexpr std::size_t kept = std::size_t{sampleRate} * channels;
    tap_.insert(tap_.end(), out, out + frames * channels);
    if (tap_.size() > kept) tap_.erase(tap_.begin(), tap_.end() - static_cast<std::ptrdiff_t>(kept));
}

void AudioMixer::advance(double seconds) {
    std::unique_lock lock(mutex_);
    auto frames = static_cast<std::size_t>(clock_.framesFor(seconds));
    if (!tapped_) {
        for (auto& entry : voices_)
            entry.second.mix(nullptr, frames, sampleRate);
        return;
    }
    // render() locks the mutex itself, and a std::mutex cannot be locked twice by one thread, so
    // it has to be released here.
    lock.unlock();
    scratch_.resize(frames * channels);
    render(scratch_.data(), frames);
}

void AudioMixer::setTapped(bool tapped) {
    std::lock_guard lock(mutex_);
    tapped_ = tapped;
    // Dropped so that a later tap does not begin with old sound.
    if (!tapped) tap_.clear();
}

void AudioMixer::takeTapped(std::vector<float>& out) {
    std::lock_guard lock(mutex_);
    // Emptied before the swap, so the tap restarts empty and can reuse the memory the caller
    // passed in.
    out.clear();
    out.swap(tap_);
}

} // namespace perico
