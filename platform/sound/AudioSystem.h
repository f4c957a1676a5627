#pragma once

#include "platform/core/EngineSystem.h"

namespace perico {

class AudioDevice;

// Moves sound with the clock at the start of each frame. In the headless host
// (no device) the mixer advances by exactly the frame time; in the window host
// the device's thread drives the mixer and this only covers a device that could
// not open. The microphone takes its samples here in both hosts.
class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(AudioDevice* device = nullptr) : device_(device) {}

    void frameStarted(Engine& engine) override;

  private:
    AudioDevice* device_;
};

} // namespace perico
