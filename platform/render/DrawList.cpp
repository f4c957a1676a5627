/*
 * Compares two recorded frames call by call and plays a recorded frame back into a renderer. Order
 * counts in both: calls are matched by position in the list and replayed from first to last. The
 * comparison gives leeway to points, a placement's offset and clip edges, and wants the rest
 * equal, so a changed colour, text or size makes frames differ however small the change.
 */
#include "platform/render/DrawList.h"

#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace perico {

namespace {

bool near(float a, float b, float pixels) {
    return std::abs(a - b) <= pixels;
}

bool near(Vec2 a, Vec2 b, float pixels) {
    // The limit holds for each axis by itself and includes its end: with 1 pixel allowed, a move
    // of (1, 1) is still near, while (1.5, 0) is not.
    return near(a.x, b.x, pixels) && near(a.y, b.y, pixels);
}

bool nearPoints(const std::vector<Vec2>& a, const std::vector<Vec2>& b, float pixels) {
    // The sizes are compared first because std::equal takes its length from the first list and
    // would read past the end of a shorter second one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](Vec2 p, Vec2 q) { return near(p, q, pixels); });
}

// A text's placement: its scale must not change, its offset may move a little.
bool nearPlacement(const Affine2D& a, const Affine2D& b, float pixels) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && near(a.tx, b.tx, pixels) &&
           near(a.ty, b.ty, pixels);
}

bool nearClip(const std::optional<Rect>& a, const std::optional<Rect>& b, float pixels) {
    // Two missing clips match, and a missing one never matches a present one, even one that covers
    // the whole screen.
    if (!a || !b) return a.has_value() == b.has_value();
    return near(a->min(), b->min(), pixels) && near(a->max(), b->max(), pixels);
}

bool drawsAlike(const DrawCall& a, const DrawCall& b, float pixels) {
    return a.kind == b.kind && a.color == b.color && a.endColor == b.endColor && a.uv == b.uv &&
           a.colors == b.colors && a.indices == b.indices && a.picture == b.picture && a.source == b.source &&
           a.rasterSize == b.rasterSize && a.width == b.width && a.text == b.text && a.face == b.face &&
           a.align == b.align && a.area == b.area && nearPoints(a.points, b.points, pixels) &&
           nearPlacement(a.toScreen, b.toScreen, pixels) && nearClip(a.clip, b.clip, pixels);
}

} // namespace

bool DrawList::drawsAlike(const DrawList& other, float pixels) const {
    // The namespace is spelled out in the lambda because this method's name hides the free
    // function that compares two calls.
    return calls_.size() == other.calls_.size() &&
           std::equal(calls_.begin(), calls_.end(), other.calls_.begin(),
                      [&](const DrawCall& a, const DrawCall& b) { return perico::drawsAlike(a, b, pixels); });
}

void DrawList::replay(Renderer& renderer) const {
    for (const DrawCall& call : calls_) {
        switch (call.kind) {
        case DrawCall::Kind::Clear:
            renderer.clear(call.color);
            break;
        case DrawCall::Kind::Quad:
            // Just the address of the points is passed, without a count, so the recorded call must
            // hold every corner the renderer reads.
            renderer.drawQuad(call.points.data(), call.color);
            break;
        case DrawCall::Kind::Picture:
            renderer.drawPicture(*call.picture, call.points.data(), call.color, call.source, call.rasterSize);
            break;
        case DrawCall::Kind::Polygon:
            // A polygon may have no picture and then passes null, whereas a Picture call
            // dereferences its picture and must have one.
            renderer.drawPolygon(call.picture.get(), call.points, call.uv, call.color);
            break;
        case DrawCall::Kind::Line:
            renderer.drawLine(call.points, call.width, call.color, call.endColor);
            break;
        case DrawCall::Kind::Mesh:
            renderer.drawMesh(call.points, call.colors, call.indices);
            break;
        case DrawCall::Kind::Text:
            renderer.drawText(call.text, call.face, call.width, call.align, call.area, call.toScreen,
                              call.color);
            break;
        case DrawCall::Kind::Clip:
            // A call without a clip passes null; otherwise the pointer is into this list, so the
            // list must not change during the call.
            renderer.setClip(call.clip ? &*call.clip : nullptr);
            break;
        }
    }
}

} // namespace perico
