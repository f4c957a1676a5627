/*
 * Draws a polyline by projecting its points to pixels and choosing one of three ways: a rounded
 * mesh, a single line of even width, or separate pieces for a width that changes.
 */
#include "platform/world/LineRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/RoundLine.h"
#include "platform/world/Camera.h"

#include <algorithm>

namespace perico {

void LineRenderer::setPositionCount(int count) {
    // A negative count is treated as zero, before the cast could turn it into a huge size.
    std::size_t size = static_cast<std::size_t>(std::max(0, count));
    if (size != positions_.size()) DrawnState::changed();
    positions_.resize(size);
}

std::vector<Vec2> LineRenderer::screenPoints(const Camera& camera) const {
    Affine2D toScreen = camera.worldToScreen();
    if (!worldSpace_) toScreen = toScreen * transform().worldMatrix();
    std::vector<Vec2> points;
    points.reserve(positions_.size() + 1);
    for (Vec3 point : positions_)
        points.push_back(toScreen.apply(point.xy()));
    // Two points are not closed, as the line would only run back over itself.
    if (loop_ && points.size() > 2) points.push_back(points.front());
    return points;
}

void LineRenderer::draw(Renderer& renderer, const Camera& camera) {
    std::vector<Vec2> points = screenPoints(camera);
    if (points.size() < 2 || (startColor_.a <= 0 && endColor_.a <= 0)) return;
    // Widths are scaled by the camera alone; the object's own scale affects only where the points
    // lie.
    float scale = camera.pixelsPerUnit();
    if (rounded_) {
        RoundLine mesh =
            RoundLine::build(points, startWidth_ * scale, endWidth_ * scale, startColor_, endColor_);
        renderer.drawMesh(mesh.points, mesh.colors, mesh.indices);
    } else if (startWidth_ == endWidth_)
        renderer.drawLine(points, startWidth_ * scale, startColor_, endColor_);
    else
        drawTapered(renderer, points, scale);
}

// Segment by segment, each at the width and colours of its place along the line.
void LineRenderer::drawTapered(Renderer& renderer, const std::vector<Vec2>& points, float scale) const {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += Vec2::distance(points[i - 1], points[i]);
    // When all points coincide there is no length to divide by.
    if (total <= 0) return;
    float run = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        float length = Vec2::distance(points[i - 1], points[i]);
        // With pieces of 30 and 10 pixels and widths 1 to 3, the first spans 0 to 0.75 and takes
        // its middle, 0.375, for a width of 1.75; the second gets 2.75.
        float from = run / total, to = (run + length) / total, middle = (from + to) / 2;
        run += length;
        float width = (startWidth_ + (endWidth_ - startWidth_) * middle) * scale;
        renderer.drawLine({points[i - 1], points[i]}, width, Color::lerp(startColor_, endColor_, from),
                          Color::lerp(startColor_, endColor_, to));
    }
}

} // namespace perico
