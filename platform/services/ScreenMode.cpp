/*
 * Both setters replace one pair of flags, carry the other through and meet in change(), which
 * compares the combined modes before and after.
 */
#include "platform/services/ScreenMode.h"

#include "platform/services/EventLog.h"

namespace perico {

void ScreenMode::set(bool fullscreen, bool kiosk) {
    change({fullscreen, kiosk}, required_);
}

void ScreenMode::require(bool fullscreen, bool kiosk) {
    change({fullscreen_, kiosk_}, {fullscreen, kiosk});
}

void ScreenMode::follow(std::function<void(bool)> host) {
    host_ = std::move(host);
    if (host_) host_(fullscreen());
}

void ScreenMode::change(Modes wished, Modes required) {
    const bool wasFullscreen = fullscreen(), wasKiosk = kiosk();
    fullscreen_ = wished.fullscreen;
    kiosk_ = wished.kiosk;
    required_ = required;
    // With full screen already wished, require(false, true) emits just the kiosk line:
    // fullscreen() was true before and stays true, so the host hears nothing.
    if (kiosk() != wasKiosk) events_.emit("screen", {{"kiosk", kiosk() ? "yes" : "no"}});
    if (fullscreen() == wasFullscreen) return;
    events_.emit("screen", {{"fullscreen", fullscreen() ? "yes" : "no"}});
    if (host_) host_(fullscreen());
}

} // namespace perico
