#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"

#include <memory>

struct SDL_Surface;

namespace perico {

class Engine;
class Surface;

// Runs the engine without a window: exact 1/60 s frames, drawing into a software
// surface only when a picture of the frame is wanted.
class HeadlessHost {
public:
    static constexpr double frameTime = 1.0 / 60.0;

    HeadlessHost(Engine& engine, int width, int height);
    ~HeadlessHost();

    void frame();
    // Draws the current state into the frame surface.
    void draw();
    // Draws the current state and returns it.
    Surface render();

    SceneRenderer& sceneRenderer() { return sceneRenderer_; }
    Renderer& renderer() { return *renderer_; }

private:
    Engine& engine_;
    SDL_Surface* target_;
    std::unique_ptr<Renderer> renderer_;
    SceneRenderer sceneRenderer_;
};

} // namespace perico
