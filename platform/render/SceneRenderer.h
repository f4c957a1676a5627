#pragma once

#include "platform/math/Color.h"

namespace perico {

class Engine;
class Renderer;

// Draws a frame of the engine: the background, then the screen canvases in
// sorting order, each in hierarchy order.
class SceneRenderer {
public:
    void render(Engine& engine, Renderer& renderer) const;

    const Color& background() const { return background_; }
    void setBackground(const Color& color) { background_ = color; }

private:
    Color background_{0.2f, 0.2f, 0.2f, 1};
};

} // namespace perico
