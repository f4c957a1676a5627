#pragma once

#include "platform/core/Component.h"
#include "platform/core/DrawnState.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace perico {

class Renderer;
class RectTransform;

// A widget that draws into its rectangle: an image or a text. It takes touches
// unless told not to.
class Graphic : public Component {
  public:
    const Color& color() const { return color_; }
    void setColor(const Color& color) { DrawnState::set(color_, color); }
    // A state tint laid over the colour (a pressed or disabled button), kept apart so
    // that behaviours changing the colour and the button's state never overwrite each other.
    const Color& tint() const { return tint_; }
    void setTint(const Color& tint) { DrawnState::set(tint_, tint); }
    Color drawColor() const { return color_ * tint_; }

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool takesTouches) { raycastTarget_ = takesTouches; }

    // The least width and height, in its rectangle's units, of the area that takes its
    // touches: a small or thin widget still takes a whole fingertip, the area growing
    // evenly around its rectangle while the drawing keeps its size. A board that
    // shrinks whole shrinks it too, so that neighbours' areas never come to meet.
    // 0 keeps the area to the rectangle.
    float leastTouchSize() const { return leastTouchSize_; }
    void setLeastTouchSize(float units) { leastTouchSize_ = units; }
    // The area that takes its touches, in its object's own space.
    Rect touchArea() const;
    bool takesTouchAt(Vec2 world) const;

    virtual void draw(Renderer& renderer, const RectTransform& rect) = 0;

  private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    float leastTouchSize_ = 0;
};

} // namespace perico
