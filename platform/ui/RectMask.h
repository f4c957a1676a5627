#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"

#include <optional>

namespace perico {

class SceneObject;

// Clips the widgets under its object to its rectangle (the screen box around it),
// so the content of a scroll view shows only inside the view.
class RectMask : public Component {
  public:
    // The rectangle's bounding box on screen, in pixels (y up).
    Rect screenArea() const;

    // The part of the screen left to `object` by the enabled masks on it and above it;
    // nothing when no mask clips it. The area may be empty.
    static std::optional<Rect> clipFor(const SceneObject& object);
    // `clip` narrowed by the masks on `object` alone.
    static std::optional<Rect> narrowedBy(const SceneObject& object, std::optional<Rect> clip);
    // `clip` narrowed by one mask's area.
    static Rect narrowedBy(const Rect& area, const std::optional<Rect>& clip);
    // Whether a screen point on `object` is inside every mask that clips it (for hit testing).
    static bool showsAt(const SceneObject& object, Vec2 screen);
};

} // namespace perico
