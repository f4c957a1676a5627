#pragma once

#include "platform/services/MicrophonePermission.h"

#include <optional>
#include <string>
#include <string_view>

namespace perico {

class Platform;

// The desktop's answer: recording is granted when the microphone can open its
// capture device (or the headless host was given one). There is nothing to ask
// for; the settings are the desktop's own sound or privacy page, opened through
// the browser service as an address, where the system has one.
class DesktopMicrophonePermission : public MicrophonePermission {
  public:
    // `system` is the name SDL gives the running system ("Windows", "Mac OS X", "Linux").
    DesktopMicrophonePermission(Platform& platform, std::string system);

    bool granted() override;
    void request() override {}
    bool openSettings() override;

    // The address of the system's microphone settings, or none for a system
    // without a known one.
    static std::optional<std::string> settingsAddress(std::string_view system);
    static std::string runningSystem();

  private:
    Platform& platform_;
    std::string system_;
};

} // namespace perico
