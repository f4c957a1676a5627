/*
 * Draws a picture, or a plain quad when there is none, by projecting the four corners of its
 * rectangle to pixels and reordering them for flips.
 */
#include "platform/world/SpriteRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/world/Camera.h"

#include <cmath>
#include <utility>

namespace perico {

Vec2 SpriteRenderer::size() const {
    // Guards the division too: a scale of zero or less falls back to one unit square. Otherwise
    // 200 pixels at 100 per unit make 2 units.
    if (!picture_ || pixelsPerUnit_ <= 0) return {1, 1};
    return picture_->naturalSize() / pixelsPerUnit_;
}

void SpriteRenderer::draw(Renderer& renderer, const Camera& camera) {
    if (color_.a <= 0) return;
    Vec2 half = size() / 2;
    Affine2D toScreen = camera.worldToScreen() * transform().worldMatrix();
    // Lower-left, upper-left, upper-right, lower-right, as the renderer takes them.
    Vec2 corners[4] = {toScreen.apply({-half.x, -half.y}), toScreen.apply({-half.x, half.y}),
                       toScreen.apply({half.x, half.y}), toScreen.apply({half.x, -half.y})};
    // A flip hands each corner the picture's opposite side.
    if (flipX_) std::swap(corners[0], corners[3]), std::swap(corners[1], corners[2]);
    // Works on the corners as flipX left them, so both flips together make a half turn.
    if (flipY_) std::swap(corners[0], corners[1]), std::swap(corners[2], corners[3]);
    if (!picture_) {
        renderer.drawQuad(corners, color_);
        return;
    }
    Vec2 raster;
    // Edge lengths on screen set the raster size: 300 by 101 pixels at 0.5 become 150 by 51,
    // rounded up.
    if (rasterScale_ > 0 && rasterScale_ < 1)
        raster = Vec2{Vec2::distance(corners[1], corners[2]), Vec2::distance(corners[0], corners[1])} *
                 rasterScale_;
    renderer.drawPicture(*picture_, corners, color_, {0, 0, 1, 1},
                         {std::ceil(raster.x), std::ceil(raster.y)});
}

} // namespace perico
