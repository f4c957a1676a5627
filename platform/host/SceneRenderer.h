#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace perico {

class Camera;
class Engine;
class Renderer;
class SceneObject;
class WorldRenderer;

// Draws a frame of the engine: the camera's background (or this renderer's own when
// no camera is there), the world's sprites and lines through the camera by sorting
// order, then the screen canvases in sorting order, each in hierarchy order.
class SceneRenderer {
  public:
    void render(Engine& engine, Renderer& renderer) const;
    // Makes the textures every enabled widget would draw from, hidden ones too, at
    // their sizes now: run once a scene has loaded and laid itself out.
    void prepare(Engine& engine, Renderer& renderer) const;

    const Color& background() const { return background_; }
    void setBackground(const Color& color) { background_ = color; }
    // Culling leaves out masked widgets wholly outside their mask, and others well off
    // the screen; the reference drawing turns it off.
    void setCulling(bool culling) { culling_ = culling; }

  private:
    void prepareTree(Engine& engine, Renderer& renderer, SceneObject& object, std::optional<Rect> clip,
                     const Rect& screen) const;
    void drawWorld(Engine& engine, Renderer& renderer, const Camera& camera) const;
    void drawCanvases(Engine& engine, Renderer& renderer) const;

    // The camera and the world's drawing order, found again only when the engine's
    // structure changes.
    void findWorld(const Engine& engine) const;

    Color background_{0.2f, 0.2f, 0.2f, 1};
    bool culling_ = true;
    mutable std::uint64_t worldVersion_ = 0;
    mutable Camera* camera_ = nullptr;
    mutable std::vector<WorldRenderer*> worldOrder_;
};

} // namespace perico
