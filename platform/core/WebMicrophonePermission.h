#pragma once

#include "platform/services/MicrophonePermission.h"

namespace perico {

class Platform;

// The browser's answer: recording is granted once the browser has let the page
// have the microphone (its prompt, or the site's setting) and the capture is open.
// Asking again shows the browser's prompt where it still may; a page has no
// settings page of its own to open.
class WebMicrophonePermission : public MicrophonePermission {
  public:
    explicit WebMicrophonePermission(Platform& platform) : platform_(platform) {}

    bool granted() override;
    void request() override;
    bool openSettings() override { return false; }

  private:
    Platform& platform_;
};

} // namespace perico
