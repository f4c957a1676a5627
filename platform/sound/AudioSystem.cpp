/*
 * Passes the frame's time to the sound output, the microphone and the listening part, in that
 * order.
 */
#include "platform/sound/AudioSystem.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"

namespace perico {

void AudioSystem::frameStarted(Engine& engine) {
    Platform& platform = engine.platform();
    double seconds = platform.clock().deltaTimeExact();
    // One branch or the other, so the mixer is not advanced here directly when a device exists.
    if (device_)
        device_->advance(seconds);
    else
        platform.audio().advance(seconds);
    platform.microphone().advance(seconds);
    platform.listening().advance();
}

} // namespace perico
