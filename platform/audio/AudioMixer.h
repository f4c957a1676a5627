#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/FrameCounter.h"
#include "platform/audio/MixerVoice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace perico {

// Mixes every voice into 44100 Hz stereo float. The audio device's thread calls
// render(); without a device the host calls advance() with each frame's time, and
// positions then move by exactly as many output frames as that time holds. The
// lock inside makes the two threads safe; the rest of the engine is single-threaded.
class AudioMixer {
  public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;
    using VoiceId = std::uint32_t;

    VoiceId createVoice();
    void destroyVoice(VoiceId voice);

    // The voice stops and takes the clip's samples (or none).
    void setClip(VoiceId voice, const AudioClip* clip);
    void play(VoiceId voice);
    void stop(VoiceId voice);
    void pause(VoiceId voice);
    void resume(VoiceId voice);
    void setVolume(VoiceId voice, float volume);
    void setPitch(VoiceId voice, float pitch);
    void setLoop(VoiceId voice, bool loop);
    void setTime(VoiceId voice, float seconds);

    // Every voice of the group plays at `volume` (0 to 1) of its own volume, at once.
    void setGroupVolume(AudioGroup group, float volume);
    float groupVolume(AudioGroup group) const;

    float time(VoiceId voice) const;
    bool isPlaying(VoiceId voice) const;
    bool isPaused(VoiceId voice) const;
    std::size_t playingCount() const;

    // Writes `frames` interleaved stereo frames, clamped to -1..1.
    void render(float* out, std::size_t frames);
    void advance(double seconds);

    // While tapped, what the mixer sends to the speakers is also kept (up to a
    // second) for takeTapped(): the echo canceller's reference. Without a device,
    // advance() then mixes the samples instead of only moving the voices.
    void setTapped(bool tapped);
    // Moves what was kept into `out` (interleaved stereo at sampleRate).
    void takeTapped(std::vector<float>& out);

  private:
    MixerVoice* find(VoiceId voice);
    const MixerVoice* find(VoiceId voice) const;
    template <class Change> void change(VoiceId voice, Change change);
    void keep(const float* out, std::size_t frames);

    mutable std::mutex mutex_;
    // Sorted by id, as ids only grow; a vector keeps the render loop cache-friendly.
    std::vector<std::pair<VoiceId, MixerVoice>> voices_;
    std::array<float, audioGroupCount> groupVolumes_{1, 1, 1};
    VoiceId nextId_ = 1;
    FrameCounter clock_{sampleRate};
    bool tapped_ = false;
    std::vector<float> tap_;
    std::vector<float> scratch_;
};

} // namespace perico
