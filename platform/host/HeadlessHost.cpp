#include "platform/host/HeadlessHost.h"

#include "platform/core/Engine.h"
#include "platform/host/Letterbox.h"
#include "platform/render/Surface.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace perico {

HeadlessHost::HeadlessHost(Engine& engine, int width, int height)
    // SDL's software renderer blends into ARGB8888 by its fast paths; other layouts
    // go through a generic per-pixel one several times slower.
    : engine_(engine),
      target_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (!target_) throw std::runtime_error(std::string("cannot make the frame surface: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(SDL_CreateSoftwareRenderer(target_));
    area_ = Letterbox::areaFor({static_cast<float>(width), static_cast<float>(height)});
    engine_.setScreenSize(area_.size());
}

HeadlessHost::~HeadlessHost() {
    renderer_.reset();
    SDL_FreeSurface(target_);
}

void HeadlessHost::frame() {
    engine_.frame(frameTime);
    // A scene loaded a frame ago makes the textures of its hidden screens now, not in
    // the frames that show them; its first frame makes only what it shows, so that the
    // first picture comes out sooner.
    if (preparePending_) {
        preparePending_ = false;
        sceneRenderer_.prepare(engine_, *renderer_);
    }
    if (engine_.scenesBuilt() != preparedScenes_) {
        preparedScenes_ = engine_.scenesBuilt();
        preparePending_ = true;
    }
}

void HeadlessHost::draw() {
    renderer_->setViewport(&area_);
    sceneRenderer_.render(engine_, *renderer_);
}

Surface HeadlessHost::render() {
    draw();
    return renderer_->capture();
}

} // namespace perico
