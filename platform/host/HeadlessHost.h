#pragma once

#include "platform/host/SceneRenderer.h"
#include "platform/math/Rect.h"
#include "platform/render/Renderer.h"

#include <memory>

struct SDL_Surface;

namespace perico {

class Engine;
class Surface;

// Runs the engine without a window: exact 1/60 s frames, drawing into a software
// surface only when a picture of the frame is wanted. A picture narrower than 4:3
// shows the engine's screen letterboxed (see Letterbox).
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
    // Where the engine's screen lies in the picture (pixels, y up).
    Rect screenArea() const { return area_; }

  private:
    Engine& engine_;
    SDL_Surface* target_;
    Rect area_;
    std::unique_ptr<Renderer> renderer_;
    SceneRenderer sceneRenderer_;
    std::uint64_t preparedScenes_ = 0; // the scene whose textures are made
    bool preparePending_ = false;      // ... at the next frame
};

} // namespace perico
