/*
 * Works out which part of the screen masks leave visible for an object. clipFor climbs from the
 * object to the root, and each enabled mask on the way narrows the clip by its screen box. An
 * absent clip means unclipped, which differs from an empty one that hides everything.
 */
#include "platform/ui/RectMask.h"

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace perico {

namespace {

Rect intersection(const Rect& a, const Rect& b) {
    Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vec2 hi{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
    // Areas that do not meet get size zero, not a negative one: spans 0 to 10 and 20 to 30 give 10
    // - 20, clamped to 0.
    return {lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
}

} // namespace

Rect RectMask::screenArea() const {
    RectTransform* rect = sceneObject().rectTransform();
    if (!rect) return {};
    Vec2 corners[4];
    rect->worldCorners(corners);
    // Taking the extremes of all four corners also covers a turned rectangle, with its upright
    // bounding box.
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 corner : corners) {
        lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
        hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<Rect> RectMask::clipFor(const SceneObject& object) {
    std::optional<Rect> clip;
    for (const SceneObject* at = &object; at; at = at->parent())
        clip = narrowedBy(*at, clip);
    return clip;
}

std::optional<Rect> RectMask::narrowedBy(const SceneObject& object, std::optional<Rect> clip) {
    for (RectMask* mask : object.getComponents<RectMask>()) {
        if (!mask->isActiveAndEnabled()) continue;
        clip = narrowedBy(mask->screenArea(), clip);
    }
    return clip;
}

Rect RectMask::narrowedBy(const Rect& area, const std::optional<Rect>& clip) {
    // The first mask found sets the clip; later ones can only shrink it.
    return clip ? intersection(*clip, area) : area;
}

bool RectMask::showsAt(const SceneObject& object, Vec2 screen) {
    std::optional<Rect> clip = clipFor(object);
    return !clip || clip->contains(screen);
}

} // namespace perico
