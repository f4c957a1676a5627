#pragma once

#include "platform/audio/VoiceDetector.h"
#include "platform/audio/VoiceListener.h"

#include <functional>
#include <memory>
#include <vector>

namespace perico {

class AudioMixer;
class Microphone;

// The app's ear: while on, the microphone streams at the detector's rate, the
// mixer keeps what it plays as the echo's reference, and each frame both go
// through a VoiceListener. Nothing is kept but the few windows in flight.
class Listening {
  public:
    using DetectorMaker = std::function<std::unique_ptr<VoiceDetector>()>;

    // The detector is libspeexdsp's unless a host installs its own.
    Listening();
    void setDetectorMaker(DetectorMaker maker) { maker_ = std::move(maker); }

    // Opens the microphone; false when it cannot (no device, no permission).
    bool start(Microphone& microphone, AudioMixer& mixer);
    void stop();
    bool active() const { return listener_ != nullptr; }

    // Once a frame, after the mixer and the microphone have moved.
    void advance();
    // A voice in this frame's windows.
    bool heard() const { return heard_; }

  private:
    DetectorMaker maker_;
    std::unique_ptr<VoiceListener> listener_;
    Microphone* microphone_ = nullptr;
    AudioMixer* mixer_ = nullptr;
    std::vector<float> played_;
    bool heard_ = false;
};

} // namespace perico
