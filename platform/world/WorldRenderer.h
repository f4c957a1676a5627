#pragma once

#include "platform/core/Component.h"

#include <vector>

namespace perico {

class Camera;
class Engine;
class Renderer;

// Something drawn in the world through the camera: a sprite or a line. Lower
// sorting orders are drawn first (further back); equal ones in hierarchy order.
class WorldRenderer : public Component {
  public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    virtual void draw(Renderer& renderer, const Camera& camera) = 0;

    // The active and enabled world renderers of the loaded scenes, in drawing order.
    static std::vector<WorldRenderer*> inDrawOrder(const Engine& engine);

  private:
    int sortingOrder_ = 0;
};

} // namespace perico
