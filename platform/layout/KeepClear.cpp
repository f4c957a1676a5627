#include "platform/layout/KeepClear.h"

#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace perico {

namespace {

Rect screenRect(const RectTransform& rect) {
    Vec2 corners[4];
    rect.worldCorners(corners);
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.max().x, b.max().x) - std::max(a.x, b.x);
    const float h = std::min(a.max().y, b.max().y) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// What a child reads or touches: an interactable button, a collider, a text with words.
bool isObstacle(const KeepClear::Candidate& c) {
    if (c.button && c.button->isActiveAndEnabled() && c.button->interactable()) return true;
    if (c.area && c.area->isActiveAndEnabled()) return true;
    return c.text && c.text->isActiveAndEnabled() && !c.text->text().empty() && c.text->drawColor().a > 0.1f;
}

// A solid picture or panel: a board when places to touch lie on it.
bool isSolid(const KeepClear::Candidate& c) {
    return c.image && c.image->isActiveAndEnabled() && c.image->drawColor().a >= 0.3f;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x &&
           inner.max().y <= outer.max().y;
}

} // namespace

// The widgets that may stand in the way, found by a walk of every canvas only when
// the scene's structure changed (an object shown, hidden, made or gone, a component
// enabled or not): what they show and where they are is read each frame.
const std::vector<KeepClear::Candidate>& KeepClear::candidates() {
    const std::uint64_t version = engine().structureVersion();
    if (candidatesAt_ == version) return candidates_;
    candidatesAt_ = version;
    candidates_.clear();
    const UiSystem* ui = engine().system<UiSystem>();
    if (!ui) return candidates_;
    for (SceneObject* canvas : ui->canvases())
        canvas->walk([&](SceneObject& object) {
            if (!object.activeSelf() || object.isDestroyPending() || &object == &sceneObject()) return false;
            const RectTransform* rect = object.rectTransform();
            if (!rect) return true;
            Candidate c{rect, object.getComponent<Button>(), object.getComponent<Collider2D>(),
                        object.getComponent<Text>(), object.getComponent<Image>()};
            if (c.button || c.area || c.text || c.image) candidates_.push_back(c);
            return true;
        });
    return candidates_;
}

std::vector<Rect> KeepClear::obstacles() {
    std::vector<Rect> found, solids;
    const Vec2 screen = engine().screenSize();
    const float whole = screen.x * screen.y;
    for (const Candidate& c : candidates()) {
        const bool obstacle = isObstacle(c);
        if (!obstacle && !(avoidBoards_ && isSolid(c))) continue;
        const Rect r = screenRect(*c.rect);
        // A layer over most of the screen takes touches anywhere: it is no place to avoid.
        if (r.width * r.height >= 0.6f * whole) continue;
        (obstacle ? found : solids).push_back(r);
    }
    const std::size_t targets = found.size();
    for (const Rect& board : solids)
        if (std::any_of(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(targets),
                        [&](const Rect& r) { return inside(r, board); }))
            found.push_back(board);
    return found;
}

// The share of the note's area that lies over obstacles, or off the screen, at a spot.
float KeepClear::covered(const Spot& spot, const std::vector<Rect>& in) const {
    RectTransform& rect = sceneObject().rect();
    rect.setAnchoredPosition(spot.position);
    rect.setLocalScale({spot.scale, spot.scale, 1});
    const Rect seen = screenRect(rect);
    const Vec2 screen = engine().screenSize();
    const float area = std::max(seen.width * seen.height, 1.0f);
    float total = area - overlap(seen, {0, 0, screen.x, screen.y});
    for (const Rect& r : in)
        total += overlap(seen, r);
    return total / area;
}

// Its home first, then every spot of a grid over the parent, nearest first, at
// full size and then smaller.
std::vector<KeepClear::Spot> KeepClear::spots() const {
    std::vector<Spot> all;
    const RectTransform& rect = sceneObject().rect();
    const auto* parent = dynamic_cast<const RectTransform*>(rect.parent());
    if (!parent) return all;
    const Rect room = parent->rect();
    const Vec2 size = rect.size();
    for (float scale : {1.0f, (1 + smallest_) / 2, smallest_}) {
        all.push_back({*home_, scale});
        const Vec2 half = size * (scale / 2) + Vec2{margin_, margin_};
        const Vec2 anchor = room.min() + room.size().scaled(rect.anchorMin());
        std::vector<Spot> grid;
        constexpr int steps = 32;
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; j <= steps; ++j) {
                const Vec2 centre{room.x + half.x + (room.width - 2 * half.x) * static_cast<float>(i) / steps,
                                  room.y + half.y +
                                      (room.height - 2 * half.y) * static_cast<float>(j) / steps};
                const Vec2 pivotShift = (rect.pivot() - Vec2{0.5f, 0.5f}).scaled(size) * scale;
                grid.push_back({centre + pivotShift - anchor, scale});
            }
        std::stable_sort(grid.begin(), grid.end(), [&](const Spot& a, const Spot& b) {
            return (a.position - *home_).length() < (b.position - *home_).length();
        });
        all.insert(all.end(), grid.begin(), grid.end());
    }
    return all;
}

void KeepClear::apply() {
    if (!isAttached() || !sceneObject().rectTransform()) return;
    RectTransform& rect = sceneObject().rect();
    if (!home_) home_ = rect.anchoredPosition();
    const std::vector<Rect> in = obstacles();
    if (current_ && covered(*current_, in) <= 0) return;
    std::optional<Spot> best;
    float least = 0;
    for (const Spot& spot : spots()) {
        const float share = covered(spot, in);
        if (!best || share < least) best = spot, least = share;
        if (share <= 0) break;
    }
    if (!best) return;
    current_ = best;
    rect.setAnchoredPosition(best->position);
    rect.setLocalScale({best->scale, best->scale, 1});
}

} // namespace perico
