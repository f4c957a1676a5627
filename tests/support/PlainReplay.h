#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Surface.h"

#include <memory>

struct SDL_Surface;

namespace perico::test {

// Draws a recorded frame again with a plain renderer (every picture at its exact
// size, each call the straightforward SDL one) into the fastest software surface:
// the reference a frame's pixels are compared with, and the floor its time is.
class PlainReplay {
  public:
    PlainReplay(int width, int height);
    ~PlainReplay();
    PlainReplay(const PlainReplay&) = delete;
    PlainReplay& operator=(const PlainReplay&) = delete;

    void draw(const DrawList& list);
    Surface capture() const { return renderer_->capture(); }

  private:
    SDL_Surface* target_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace perico::test
