#include "platform/ui/Image.h"

#include "platform/core/RectTransform.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace perico {

void Image::setFillAmount(float amount) {
    DrawnState::set(fillAmount_, std::clamp(amount, 0.0f, 1.0f));
}

void Image::setSliced(Borders borders, float unitsPerPictureUnit) {
    borders_ = {std::max(0.0f, borders.left), std::max(0.0f, borders.bottom), std::max(0.0f, borders.right),
                std::max(0.0f, borders.top)};
    sliceScale_ = unitsPerPictureUnit;
    sliced_ = sliceScale_ > 0 && borders_.left + borders_.bottom + borders_.right + borders_.top > 0;
    DrawnState::changed();
}

void Image::draw(Renderer& renderer, const RectTransform& rect) {
    Color color = drawColor();
    if (color.a <= 0) return;
    Vec2 corners[4];
    rect.worldCorners(corners);
    if (picture_ && sliced_ && fillMethod_ != FillMethod::Radial360) {
        Vec2 size = rect.rect().size();
        if (fillMethod_ == FillMethod::Horizontal) {
            // The filled part is a shorter card of its own, its corners round.
            if (fillAmount_ <= 0) return;
            auto [lo, hi] = filledSpan();
            Vec2 across = corners[3] - corners[0];
            Vec2 part[4] = {corners[0] + across * lo, corners[1] + across * lo, corners[1] + across * hi,
                            corners[0] + across * hi};
            std::copy(part, part + 4, corners);
            size.x *= hi - lo;
        }
        drawSliced(renderer, size, corners);
        return;
    }
    if (picture_ && preserveAspect_) fitAspect(corners);
    switch (fillMethod_) {
    case FillMethod::None:
        if (picture_)
            renderer.drawPicture(*picture_, corners, color);
        else
            renderer.drawQuad(corners, color);
        break;
    case FillMethod::Horizontal:
        drawHorizontal(renderer, corners);
        break;
    case FillMethod::Radial360:
        drawRadial(renderer, corners);
        break;
    }
}

// Shrinks the quad to the picture's proportions, centred.
void Image::fitAspect(Vec2 corners[4]) const {
    Vec2 natural = picture_->naturalSize();
    float width = Vec2::distance(corners[1], corners[2]), height = Vec2::distance(corners[0], corners[1]);
    if (natural.x <= 0 || natural.y <= 0 || width <= 0 || height <= 0) return;
    float want = natural.x / natural.y;
    float sx = 1, sy = 1;
    if (width / height > want)
        sx = want * height / width;
    else
        sy = width / (want * height);
    Vec2 center = (corners[0] + corners[2]) / 2;
    Vec2 across = (corners[3] - corners[0]) / width;
    Vec2 up = (corners[1] - corners[0]) / height;
    for (int i = 0; i < 4; ++i) {
        Vec2 offset = corners[i] - center;
        float u = offset.x * across.x + offset.y * across.y, v = offset.x * up.x + offset.y * up.y;
        corners[i] = center + across * (u * sx) + up * (v * sy);
    }
}

namespace {

bool isUpright(const Vec2 corners[4]) {
    constexpr float slack = 0.01f;
    auto same = [](float a, float b) { return std::abs(a - b) < slack; };
    return same(corners[0].x, corners[1].x) && same(corners[2].x, corners[3].x) &&
           same(corners[0].y, corners[3].y) && same(corners[1].y, corners[2].y) &&
           corners[3].x > corners[0].x && corners[1].y > corners[0].y;
}

// Two borders of a slice in whole pixels that fit in `room` together.
std::pair<float, float> borderPixels(float low, float high, float room) {
    low = std::round(low), high = std::round(high);
    room = std::floor(room);
    if (low + high > room) {
        low = std::floor(room * low / (low + high));
        high = room - low;
    }
    return {low, high};
}

// Where a slice's three parts start and end, as fractions of `length` pixels.
std::array<float, 4> cuts(std::pair<float, float> borders, float length) {
    return {0, borders.first / length, 1 - borders.second / length, 1};
}

} // namespace

// Nine copies from one raster of the whole picture, made at the size at which its
// borders come out at their drawn size: the corners are copied 1:1, the edges and
// middle stretched. The rectangle is put on whole pixels so the copies meet without
// a seam; a turned one, whose copies could not, is drawn whole and stretched.
void Image::drawSliced(Renderer& renderer, Vec2 size, Vec2 corners[4]) {
    Vec2 natural = picture_->naturalSize();
    if (natural.x <= 0 || natural.y <= 0 || size.x <= 0 || size.y <= 0) return;
    if (!isUpright(corners)) {
        renderer.drawPicture(*picture_, corners, drawColor());
        return;
    }
    for (int i = 0; i < 4; ++i)
        corners[i] = {std::round(corners[i].x), std::round(corners[i].y)};
    float width = Vec2::distance(corners[1], corners[2]), height = Vec2::distance(corners[0], corners[1]);
    if (width < 1 || height < 1) return;
    const Borders& b = borders_;
    // A rectangle that cannot hold two borders shrinks them all alike.
    float shrink = 1;
    if (b.left + b.right > 0) shrink = std::min(shrink, size.x / ((b.left + b.right) * sliceScale_));
    if (b.bottom + b.top > 0) shrink = std::min(shrink, size.y / ((b.bottom + b.top) * sliceScale_));
    // Pixels for one unit of the picture, on each axis.
    float perUnitX = sliceScale_ * shrink * width / size.x, perUnitY = sliceScale_ * shrink * height / size.y;
    Vec2 raster{std::max(1.0f, std::round(natural.x * perUnitX)),
                std::max(1.0f, std::round(natural.y * perUnitY))};
    auto columns = borderPixels(b.left * perUnitX, b.right * perUnitX, std::min(width, raster.x));
    auto rows = borderPixels(b.bottom * perUnitY, b.top * perUnitY, std::min(height, raster.y));
    std::array<float, 4> across = cuts(columns, width), up = cuts(rows, height);
    std::array<float, 4> sourceAcross = cuts(columns, raster.x), sourceUp = cuts(rows, raster.y);

    Vec2 origin = corners[0], right = corners[3] - corners[0], top = corners[1] - corners[0];
    auto at = [&](float u, float v) { return origin + right * u + top * v; };
    Color color = drawColor();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (across[i + 1] <= across[i] || up[j + 1] <= up[j]) continue;
            if (sourceAcross[i + 1] <= sourceAcross[i] || sourceUp[j + 1] <= sourceUp[j]) continue;
            Vec2 piece[4] = {at(across[i], up[j]), at(across[i], up[j + 1]), at(across[i + 1], up[j + 1]),
                             at(across[i + 1], up[j])};
            Rect source{sourceAcross[i], sourceUp[j], sourceAcross[i + 1] - sourceAcross[i],
                        sourceUp[j + 1] - sourceUp[j]};
            renderer.drawPicture(*picture_, piece, color, source, raster);
        }
}

std::pair<float, float> Image::filledSpan() const {
    bool fromLeft = fillOrigin_ != FillOrigin::Right;
    return {fromLeft ? 0 : 1 - fillAmount_, fromLeft ? fillAmount_ : 1};
}

void Image::drawHorizontal(Renderer& renderer, Vec2 corners[4]) {
    if (fillAmount_ <= 0) return;
    auto [lo, hi] = filledSpan();
    Vec2 across = corners[3] - corners[0];
    Vec2 part[4] = {corners[0] + across * lo, corners[1] + across * lo, corners[1] + across * hi,
                    corners[0] + across * hi};
    if (picture_)
        renderer.drawPicture(*picture_, part, drawColor(), {lo, 0, hi - lo, 1});
    else
        renderer.drawQuad(part, drawColor());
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
        float angle = std::numbers::pi_v<float> / 2 +
                      (clockwise_ ? -1.0f : 1.0f) * turn * 2 * std::numbers::pi_v<float>;
        Vec2 direction{std::cos(angle), std::sin(angle)};
        // Stretch the ray to the square's edge so the pie fills the corners.
        float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
        uv.push_back(Vec2{0.5f, 0.5f} + direction * reach);
    }
    std::vector<Vec2> points;
    for (Vec2 t : uv)
        points.push_back(at(t));
    renderer.drawPolygon(picture_.get(), points, uv, drawColor());
}

} // namespace perico
