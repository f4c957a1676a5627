#pragma once

#include "platform/host/WindowHost.h"

#include <string>

namespace perico {

class Engine;

// Runs the engine in a browser page: the window host's frame (the same events,
// Letterbox and drawing; SDL sizes the canvas to the page), turned by the browser's
// own loop, which must not be blocked. Quitting, which a page cannot do, shows the
// page's start card again. Full screen and kiosk are the browser's full screen,
// asked for at the next touch or key (and, in kiosk, again after the browser left it).
class WebHost {
  public:
    WebHost(Engine& engine, const std::string& title);

    // Hands the loop to the browser and does not return.
    [[noreturn]] void run();

  private:
    static void turn(void* host);

    WindowHost window_;
};

} // namespace perico
