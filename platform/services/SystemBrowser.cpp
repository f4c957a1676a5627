/*
 * Records the address first and then hands it to SDL, so a failed opening still leaves its event.
 */
#include "platform/services/SystemBrowser.h"

#include "platform/services/Log.h"

#include <SDL.h>

namespace perico {

void SystemBrowser::open(const std::string& address) {
    RecordingBrowser::open(address);
    if (SDL_OpenURL(address.c_str()) != 0)
        log_.error("cannot open the address " + address + ": " + SDL_GetError());
}

} // namespace perico
