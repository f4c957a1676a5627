/*
 * Starts SDL with its image and font libraries for the life of one object, with video only on
 * request.
 */
#include "platform/host/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace perico {

SdlRuntime::SdlRuntime(bool withVideo) {
    Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (withVideo ? SDL_INIT_VIDEO : 0);
    if (SDL_Init(systems) != 0) throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start fonts: ") + TTF_GetError());
}

SdlRuntime::~SdlRuntime() {
    // Stopped in reverse order, as both libraries build on SDL.
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

bool SdlRuntime::displayAvailable() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (display && *display) || (wayland && *wayland);
}

} // namespace perico
