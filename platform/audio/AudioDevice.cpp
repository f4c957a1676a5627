/*
 * Sets up SDL audio output in up to two attempts, the second with the dummy driver. Once a device
 * is open, SDL's thread calls pull(), which renders straight from the mixer into SDL's buffer;
 * otherwise advance() drives the mixer. The subsystem, device and hint flags record what was set
 * up, so the destructor undoes just that.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/services/Log.h"

namespace perico {

AudioDevice::AudioDevice(AudioMixer& mixer, Log& log) : mixer_(mixer), log_(log) {
    if (open()) return;
    log_.warning(std::string("no sound device (") + SDL_GetError() + "); using the silent driver");
    useDummyDriver();
    if (open()) return;
    log_.warning(std::string("no audio output at all (") + SDL_GetError() +
                 "); sound follows the frame clock");
}

AudioDevice::~AudioDevice() {
    // The device is closed first: this stops the callback, which uses this object and the mixer,
    // before the rest is taken down.
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (forcedDummy_) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

bool AudioDevice::open() {
    if (!subsystem_) subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystem_) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioMixer::sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::channels;
    wanted.samples = bufferFrames;
    wanted.callback = &AudioDevice::pull;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) return false;
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    // SDL opens devices paused, so the callback does not run until this call.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::useDummyDriver() {
    // SDL reads the driver hint when the subsystem starts, so it has to be shut down for the next
    // open() to start it with the new driver.
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    // Overrides SDL_AUDIODRIVER too, which may name the driver that just failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    forcedDummy_ = true;
}

void AudioDevice::advance(double seconds) {
    if (!isOpen()) mixer_.advance(seconds);
}

void AudioDevice::pull(void* self, Uint8* stream, int length) {
    auto* device = static_cast<AudioDevice*>(self);
    // SDL gives the length in bytes. A stereo float frame takes 8, so 4096 bytes are 512 frames.
    std::size_t frames = static_cast<std::size_t>(length) / (sizeof(float) * AudioMixer::channels);
    device->mixer_.render(reinterpret_cast<float*>(stream), frames);
}

} // namespace perico
