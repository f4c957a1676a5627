#pragma once

namespace perico {

// Whether the app may record, and the ways a user has to let it: a phone asks the
// user at run time and has a settings page per app; a desktop records when it has
// a capture device and sends the user to its sound settings.
class MicrophonePermission {
  public:
    virtual ~MicrophonePermission() = default;

    virtual bool granted() = 0;
    // Asks the system to grant it; the answer comes later, through granted().
    virtual void request() = 0;
    // Opens the system's page where recording is allowed or a microphone chosen;
    // false when this system has no known way to open it.
    virtual bool openSettings() = 0;
};

} // namespace perico
