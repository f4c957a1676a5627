#include "platform/ui/Graphic.h"

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace perico {

Rect Graphic::touchArea() const {
    const RectTransform* rect = sceneObject().rectTransform();
    if (!rect) return {};
    const Rect own = rect->rect();
    const float width = std::max(own.width, leastTouchSize_);
    const float height = std::max(own.height, leastTouchSize_);
    return {own.x - (width - own.width) / 2, own.y - (height - own.height) / 2, width, height};
}

bool Graphic::takesTouchAt(Vec2 world) const {
    const RectTransform* rect = sceneObject().rectTransform();
    if (!rect) return false;
    const Affine2D matrix = rect->worldMatrix();
    // A rectangle scaled to nothing covers no point; its inverse would bring every
    // point to its centre and let it take every touch.
    if (std::abs(matrix.determinant()) < 1e-12f) return false;
    return touchArea().contains(matrix.inverse().apply(world));
}

} // namespace perico
