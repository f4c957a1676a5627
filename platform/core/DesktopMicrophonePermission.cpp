#include "platform/core/DesktopMicrophonePermission.h"

#include "platform/core/Platform.h"

#include <SDL.h>

#include <utility>

namespace perico {

DesktopMicrophonePermission::DesktopMicrophonePermission(Platform& platform, std::string system)
    : platform_(platform), system_(std::move(system)) {}

bool DesktopMicrophonePermission::granted() {
    return platform_.microphone().canCapture();
}

bool DesktopMicrophonePermission::openSettings() {
    std::optional<std::string> address = settingsAddress(system_);
    if (!address) return false;
    platform_.browser().open(*address);
    return true;
}

std::optional<std::string> DesktopMicrophonePermission::settingsAddress(std::string_view system) {
    // Fixed addresses that the system's own launcher understands; nothing of them
    // comes from outside. Linux desktops share no such address.
    if (system == "Windows") return "ms-settings:privacy-microphone";
    if (system == "Mac OS X" || system == "macOS")
        return "x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone";
    return std::nullopt;
}

std::string DesktopMicrophonePermission::runningSystem() {
    return SDL_GetPlatform();
}

} // namespace perico
