#pragma once

#include "platform/render/DrawList.h"

#include <cstdint>

namespace perico {

class Engine;
class Renderer;
class SceneRenderer;

// Which frames a host must draw. When the engine's picture version has not moved
// the frame would draw the same calls as the one before; when it has, the frame's
// calls are listed (nothing drawn) and held against those of the last frame shown:
// places that moved by less than `stillPixels` (a slow drift) show no change. A
// frame is drawn when it shows a change, or the shown picture was lost, and for the
// few frames after, while the renderer settles moving pictures on their exact
// textures. The frame that loads a scene is not drawn: its objects have not started,
// and what their start hides (a dawn glow at night) must not be drawn or rasterised. Any other frame would
// show the same picture again, so a host neither draws nor presents it, and may wait for the next event or
// frame's time instead.
class Repaint {
  public:
    static constexpr float stillPixels = 0.25f;

    // After the engine's frame: whether to draw it.
    bool needed(Engine& engine, const SceneRenderer& scene, Renderer& renderer);
    // What was shown is gone or stale (the window was exposed, shown again or resized).
    void invalidate() { lost_ = true; }

  private:
    bool showsChange(Engine& engine, const SceneRenderer& scene, Renderer& renderer);

    std::uint64_t version_ = 0;
    DrawList shown_;            // the calls of the picture on screen
    std::int64_t settling_ = 0; // frames still to draw after the last change
    bool lost_ = true;
};

} // namespace perico
