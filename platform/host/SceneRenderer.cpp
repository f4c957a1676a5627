#include "platform/host/SceneRenderer.h"

#include "platform/services/Clock.h"

#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiSystem.h"
#include "platform/world/Camera.h"
#include "platform/world/WorldRenderer.h"

namespace perico {

namespace {

// Whether a widget's box on screen reaches into a clip (a scroll view's content
// far outside its view need not be drawn at all). `slack`: how far past its box, as
// a share of its size, what it draws may reach (a text taller than its box).
bool overlaps(const RectTransform& rect, const Rect& clip, float slack) {
    Vec2 corners[4];
    rect.worldCorners(corners);
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners)
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)}, hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    Vec2 reach = (hi - lo) * slack;
    lo = lo - reach, hi = hi + reach;
    return hi.x >= clip.x && lo.x <= clip.x + clip.width && hi.y >= clip.y && lo.y <= clip.y + clip.height;
}

// Off its mask, or well off the screen (a long strip of lessons), a widget shows nothing.
bool mayShow(const RectTransform& rect, const std::optional<Rect>& clip, const Rect& screen) {
    if (clip) return clip->width > 0 && clip->height > 0 && overlaps(rect, *clip, 0);
    return overlaps(rect, screen, 1);
}

Rect screenOf(const Renderer& renderer) {
    Vec2 output = renderer.outputSize();
    return {0, 0, output.x, output.y};
}

bool sameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return !a && !b;
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

} // namespace

void SceneRenderer::render(Engine& engine, Renderer& renderer) const {
    renderer.startFrame(engine.clock().frameCount());
    findWorld(engine);
    renderer.clear(camera_ ? camera_->backgroundColor() : background_);
    if (camera_) drawWorld(engine, renderer, *camera_);
    drawCanvases(engine, renderer);
    renderer.endFrame();
}

void SceneRenderer::prepare(Engine& engine, Renderer& renderer) const {
    UiSystem* ui = engine.system<UiSystem>();
    if (!ui) return;
    renderer.startFrame(engine.clock().frameCount());
    renderer.setPreparing(true);
    std::vector<SceneObject*> canvases = ui->canvases();
    for (SceneObject* canvas : canvases)
        prepareTree(engine, renderer, *canvas, std::nullopt, screenOf(renderer));
    renderer.setPreparing(false);
}

// Hidden objects too, but what would be culled is left for when it shows.
void SceneRenderer::prepareTree(Engine& engine, Renderer& renderer, SceneObject& object,
                                std::optional<Rect> clip, const Rect& screen) const {
    if (object.isDestroyPending()) return;
    clip = RectMask::narrowedBy(object, clip);
    RectTransform* rect = object.rectTransform();
    if (rect && mayShow(*rect, clip, screen))
        for (Graphic* graphic : object.getComponents<Graphic>())
            if (graphic->enabled()) engine.guarded(*graphic, "draw", [&] { graphic->draw(renderer, *rect); });
    for (std::size_t i = 0; i < object.childCount(); ++i)
        prepareTree(engine, renderer, object.child(i), clip, screen);
}

void SceneRenderer::findWorld(const Engine& engine) const {
    if (worldVersion_ == engine.structureVersion()) return;
    worldVersion_ = engine.structureVersion();
    camera_ = Camera::current(engine);
    worldOrder_ = camera_ ? WorldRenderer::inDrawOrder(engine) : std::vector<WorldRenderer*>{};
}

void SceneRenderer::drawWorld(Engine& engine, Renderer& renderer, const Camera& camera) const {
    for (WorldRenderer* drawn : worldOrder_)
        engine.guarded(*drawn, "draw", [&] { drawn->draw(renderer, camera); });
}

// Widgets under a mask draw only inside it (a scroll view's content).
void SceneRenderer::drawCanvases(Engine& engine, Renderer& renderer) const {
    UiSystem* ui = engine.system<UiSystem>();
    if (!ui) return;
    std::optional<Rect> current;
    renderer.setClip(nullptr);
    const Rect screen = screenOf(renderer);
    for (const UiSystem::ClippedGraphic& entry : ui->graphicsToDraw()) {
        // Named, not structured bindings, which a lambda may not capture on every compiler.
        Graphic* graphic = entry.graphic;
        const std::optional<Rect>& clip = entry.clip;
        RectTransform* rect = graphic->sceneObject().rectTransform();
        if (!rect) continue;
        if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
        if (culling_ && !mayShow(*rect, clip, screen)) continue;
        if (!sameClip(clip, current)) {
            renderer.setClip(clip ? &*clip : nullptr);
            current = clip;
        }
        engine.guarded(*graphic, "draw", [&] { graphic->draw(renderer, *rect); });
    }
    if (current) renderer.setClip(nullptr);
}

} // namespace perico
