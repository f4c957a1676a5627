#pragma once

#include "platform/core/Component.h"
#include "platform/core/DrawnState.h"
#include "platform/math/Color.h"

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

    virtual void draw(Renderer& renderer, const RectTransform& rect) = 0;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

} // namespace perico
