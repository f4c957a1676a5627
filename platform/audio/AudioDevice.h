#pragma once

#include "platform/audio/AudioMixer.h"

#include <SDL.h>

#include <string>

namespace perico {

class Log;

// The sound output of the window host: opens SDL's default audio device and lets
// its thread pull from the mixer. A machine without a sound device gets SDL's
// silent "dummy" driver instead (SDL does not fall back to it by itself), which
// still pulls in real time. If even that fails, advance() moves the mixer with
// the frame clock. It starts SDL's audio subsystem itself: a host that starts it
// first (SDL_Init with SDL_INIT_AUDIO) keeps the failing driver alive and defeats
// the fallback. Must be destroyed before the mixer it feeds.
class AudioDevice {
  public:
    static constexpr int bufferFrames = 512;

    AudioDevice(AudioMixer& mixer, Log& log);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return device_ != 0; }
    // The SDL driver in use ("pulseaudio", "dummy", ...), empty when none opened.
    const std::string& driver() const { return driver_; }

    // Call once a frame with the frame time; it moves the mixer only when no
    // device is pulling from it.
    void advance(double seconds);

  private:
    static void pull(void* self, Uint8* stream, int length);
    bool open();
    void useDummyDriver();

    AudioMixer& mixer_;
    Log& log_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
    bool forcedDummy_ = false;
    std::string driver_;
};

} // namespace perico
