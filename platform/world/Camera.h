#pragma once

#include "platform/core/Component.h"
#include "platform/core/DrawnState.h"
#include "platform/math/Affine2D.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/world/Ray.h"

namespace perico {

class Engine;

// An orthographic camera looking along +z from its object's position (its turn
// and scale are not used). It shows `orthographicSize` world units above and below
// its centre over the engine's screen, and clears the screen to its background
// colour before the world is drawn. Screen points are pixels from the lower left, y up.
class Camera : public Component {
  public:
    float orthographicSize() const { return size_; }
    void setOrthographicSize(float halfHeight) { DrawnState::set(size_, halfHeight); }
    const Color& backgroundColor() const { return background_; }
    void setBackgroundColor(const Color& color) { DrawnState::set(background_, color); }

    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    // The screen's z is the distance in front of the camera: world z = camera z + screen z.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    // The ray from the camera's plane through a screen point, along +z.
    Ray screenPointToRay(Vec2 screen) const;
    // World units (x, y) to screen pixels.
    Affine2D worldToScreen() const;

    // The camera the world is drawn through: the first active and enabled one of the
    // loaded scenes, in hierarchy order; none when there is none.
    static Camera* current(const Engine& engine);

  private:
    float size_ = 5;
    Color background_{0.2f, 0.2f, 0.2f, 1};
};

} // namespace perico
