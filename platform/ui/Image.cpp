#include "platform/ui/Image.h"

#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace perico {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::draw(Renderer& renderer, const RectTransform& rect) {
    Color color = drawColor();
    if (color.a <= 0) return;
    Vec2 corners[4];
    rect.worldCorners(corners);
    if (picture_ && preserveAspect_) fitAspect(corners);
    switch (fillMethod_) {
    case FillMethod::None:
        if (picture_) renderer.drawPicture(*picture_, corners, color);
        else renderer.drawQuad(corners, color);
        break;
    case FillMethod::Horizontal: drawHorizontal(renderer, corners); break;
    case FillMethod::Radial360: drawRadial(renderer, corners); break;
    }
}

// Shrinks the quad to the picture's proportions, centred.
void Image::fitAspect(Vec2 corners[4]) const {
    Vec2 natural = picture_->naturalSize();
    float width = Vec2::distance(corners[1], corners[2]), height = Vec2::distance(corners[0], corners[1]);
    if (natural.x <= 0 || natural.y <= 0 || width <= 0 || height <= 0) return;
    float want = natural.x / natural.y;
    float sx = 1, sy = 1;
    if (width / height > want) sx = want * height / width;
    else sy = width / (want * height);
    Vec2 center = (corners[0] + corners[2]) / 2;
    Vec2 across = (corners[3] - corners[0]) / width;
    Vec2 up = (corners[1] - corners[0]) / height;
    for (int i = 0; i < 4; ++i) {
        Vec2 offset = corners[i] - center;
        float u = offset.x * across.x + offset.y * across.y, v = offset.x * up.x + offset.y * up.y;
        corners[i] = center + across * (u * sx) + up * (v * sy);
    }
}

void Image::drawHorizontal(Renderer& renderer, Vec2 corners[4]) {
    if (fillAmount_ <= 0) return;
    bool fromLeft = fillOrigin_ != FillOrigin::Right;
    float lo = fromLeft ? 0 : 1 - fillAmount_, hi = fromLeft ? fillAmount_ : 1;
    Vec2 across = corners[3] - corners[0];
    Vec2 part[4] = {corners[0] + across * lo, corners[1] + across * lo, corners[1] + across * hi,
                    corners[0] + across * hi};
    if (picture_) renderer.drawPicture(*picture_, part, drawColor(), {lo, 0, hi - lo, 1});
    else renderer.drawQuad(part, drawColor());
}

// A pie from the top, clockwise or not, covering `fillAmount` of the full turn.
void Image::drawRadial(Renderer& renderer, Vec2 corners[4]) {
    if (fillAmount_ <= 0) return;
    Vec2 origin = corners[0], across = corners[3] - corners[0], up = corners[1] - corners[0];
    auto at = [&](Vec2 uv) { return origin + across * uv.x + up * uv.y; };
    std::vector<Vec2> uv = {{0.5f, 0.5f}};
    int steps = std::max(2, static_cast<int>(std::ceil(64 * fillAmount_)));
    for (int i = 0; i <= steps; ++i) {
        float turn = fillAmount_ * static_cast<float>(i) / static_cast<float>(steps);
        float angle = std::numbers::pi_v<float> / 2 + (clockwise_ ? -1.0f : 1.0f) * turn * 2 * std::numbers::pi_v<float>;
        Vec2 direction{std::cos(angle), std::sin(angle)};
        // Stretch the ray to the square's edge so the pie fills the corners.
        float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
        uv.push_back(Vec2{0.5f, 0.5f} + direction * reach);
    }
    std::vector<Vec2> points;
    for (Vec2 t : uv) points.push_back(at(t));
    renderer.drawPolygon(picture_.get(), points, uv, drawColor());
}

} // namespace perico
