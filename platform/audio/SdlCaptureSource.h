#pragma once

#include "platform/audio/CaptureSource.h"

#include <SDL.h>

namespace perico {

// The default capture device through SDL, opened only while recording. Samples
// are queued by SDL's thread and taken on the main thread, so the microphone
// clip is only ever touched by the main thread.
class SdlCaptureSource : public CaptureSource {
  public:
    SdlCaptureSource() = default;
    ~SdlCaptureSource() override;
    SdlCaptureSource(const SdlCaptureSource&) = delete;
    SdlCaptureSource& operator=(const SdlCaptureSource&) = delete;

    bool open(int frequency) override;
    void close() override;
    void read(double seconds, std::vector<float>& out) override;
    // Opens the default capture device and closes it again: only that says whether
    // the system lets this app record.
    bool available() override;

  private:
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
};

} // namespace perico
