/*
 * Wraps an SDL capture device that is polled rather than called back. The audio subsystem and the
 * device are acquired together in open() and released together in close(), which copes with either
 * missing and so also cleans up a failed open.
 */
#include "platform/audio/SdlCaptureSource.h"

namespace perico {

SdlCaptureSource::~SdlCaptureSource() {
    close();
}

bool SdlCaptureSource::open(int frequency) {
    close();
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystem_) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    // No callback: SDL queues the samples for SDL_DequeueAudio.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &wanted, nullptr, 0);
    if (device_ == 0) {
        close();
        return false;
    }
    // SDL opens devices paused; nothing is captured until this call.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool SdlCaptureSource::available() {
    // Must come first: the trial open below would close a capture in progress.
    if (device_) return true;
    bool opened = open(44100);
    close();
    return opened;
}

void SdlCaptureSource::close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    // SDL counts subsystem starts, so only a successful one is paired with a quit.
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

void SdlCaptureSource::read(double, std::vector<float>& out) {
    if (!device_) return;
    Uint32 bytes = SDL_GetQueuedAudioSize(device_);
    std::size_t count = bytes / sizeof(float);
    std::size_t first = out.size();
    out.resize(first + count);
    Uint32 got = SDL_DequeueAudio(device_, out.data() + first, static_cast<Uint32>(count * sizeof(float)));
    // Trims the space to what SDL really handed over, keeping the samples already in out.
    out.resize(first + got / sizeof(float));
}

} // namespace perico
