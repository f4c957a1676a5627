#pragma once

namespace perico {

// Starts the SDL subsystems a host needs and stops them with the object.
class SdlRuntime {
  public:
    explicit SdlRuntime(bool withVideo);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    // True when a display can be opened (for the message that points at --headless).
    static bool displayAvailable();
};

} // namespace perico
