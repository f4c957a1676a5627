/*
 * Replays a recorded draw list through a software renderer into an SDL surface in memory.
 */
#include "tests/support/PlainReplay.h"

#include <SDL.h>

#include <stdexcept>

namespace perico::test {

PlainReplay::PlainReplay(int width, int height)
    : target_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (!target_) throw std::runtime_error(SDL_GetError());
    renderer_ = std::make_unique<Renderer>(SDL_CreateSoftwareRenderer(target_));
    renderer_->setPlain(true);
}

PlainReplay::~PlainReplay() {
    // The renderer draws into target_, so it must go before the surface is freed; left to the
    // member's own destructor, it would go afterwards.
    renderer_.reset();
    SDL_FreeSurface(target_);
}

void PlainReplay::draw(const DrawList& list) {
    list.replay(*renderer_);
    renderer_->endFrame();
}

} // namespace perico::test
