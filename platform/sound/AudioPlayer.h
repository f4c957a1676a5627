#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

#include <memory>

namespace perico {

// The sound of a scene object: one clip at a time on its own mixer voice. Play
// restarts from the start (from the end at a negative pitch, which plays
// backwards); a play that runs out holds its position at the end it reached.
// Only an active and enabled player plays; switching it off or destroying it
// stops the sound. Each play is reported as a "sound" event with the clip's name,
// each sound cut off before its end as a "silence" event.
class AudioPlayer : public Component {
  public:
    AudioPlayer();
    // A copy has the same clip and settings and a voice of its own, not playing.
    AudioPlayer(const AudioPlayer& other);
    ~AudioPlayer() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the player.
    void setClip(std::shared_ptr<const AudioClip> clip);

    void play();
    void stop();
    void pause();
    // Continues a paused play; a stopped player stays stopped.
    void resume();
    bool isPlaying() const;
    bool isPaused() const;

    float volume() const { return volume_; }
    // Clamped to 0..1.
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    // Clips advance `pitch` seconds per second; negative plays backwards. Limited to +-1000.
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    // Seconds into the clip; written values are clamped to the clip.
    float time() const;
    void setTime(float seconds);

    bool playOnStart() const { return playOnStart_; }
    void setPlayOnStart(bool playOnStart) { playOnStart_ = playOnStart; }

    void start() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void applySettings();

    AudioMixer& mixer_;
    AudioMixer::VoiceId voice_;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnStart_ = false;
};

} // namespace perico
