#include "platform/host/WebHost.h"

#include "platform/core/Platform.h"
#include "platform/host/WebObjectProbe.h"

#include <emscripten.h>

#include <cstdlib>

namespace perico {

namespace {

// The page's size is the window's; this is only the first guess before SDL reads it.
constexpr int firstWidth = 1280;
constexpr int firstHeight = 720;

// The app's full screen and kiosk, for the page's script (perico-pre.js), which asks
// the browser at the next touch or key: a browser grants full screen only then.
EM_JS(void, pericoScreenWish, (int fullscreen, int kiosk), {
    if (Module['pericoScreen']) Module['pericoScreen'].wish(!!fullscreen, !!kiosk);
});

} // namespace

WebHost::WebHost(Engine& engine, const std::string& title) : window_(engine, title, firstWidth, firstHeight) {
    WebObjectProbe::attach(engine, window_.renderer().fonts());
    // In place of the window's own follower: the browser's full screen is the page's.
    ScreenMode& mode = Platform::current().screenMode();
    mode.follow([&mode](bool fullscreen) { pericoScreenWish(fullscreen, mode.kiosk()); });
}

void WebHost::turn(void* host) {
    if (static_cast<WebHost*>(host)->window_.frame() != WindowHost::Turn::Ended) return;
    emscripten_cancel_main_loop();
    EM_ASM(location.reload());
}

void WebHost::run() {
    // 0: at the display's own rate (requestAnimationFrame).
    emscripten_set_main_loop_arg(&WebHost::turn, this, 0, true);
    std::abort(); // not reached: the browser owns the loop from here
}

} // namespace perico
