/*
 * Draws one frame of an engine: the background, then the world if there is a camera, then the
 * canvases over it. The same widget draw calls also serve to make textures ahead of time, when the
 * renderer is switched to preparing around them. Clips are set on the renderer only as they
 * change, and none is left set after the canvases.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/core/Clock.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/world/Camera.h"
#include "platform/world/WorldRenderer.h"

namespace perico {

namespace {

// Whether a widget's box on screen reaches into a clip (a scroll view's content
// far outside its view need not be drawn at all).
bool overlaps(const RectTransform& rect, const Rect& clip) {
    Vec2 corners[4];
    rect.worldCorners(corners);
    // A rotated widget is judged by its upright bounding box, and touching edges count, so
    // doubtful cases are drawn.
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)}, hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    return hi.x >= clip.x && lo.x <= clip.x + clip.width && hi.y >= clip.y && lo.y <= clip.y + clip.height;
}

// Two absent clips are the same. The exact comparison is enough, as a tiny difference only costs
// another setClip.
bool sameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return !a && !b;
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

} // namespace

void SceneRenderer::render(Engine& engine, Renderer& renderer) const {
    renderer.startFrame(engine.clock().frameCount());
    Camera* camera = Camera::current(engine);
    renderer.clear(camera ? camera->backgroundColor() : background_);
    if (camera) drawWorld(engine, renderer, *camera);
    drawCanvases(engine, renderer);
    renderer.endFrame();
}

// Walks the canvases directly, so neither clips nor culling hold back a widget's textures. It does
// not call endFrame, so nothing is let go here.
void SceneRenderer::prepare(Engine& engine, Renderer& renderer) const {
    UiSystem* ui = engine.system<UiSystem>();
    if (!ui) return;
    renderer.startFrame(engine.clock().frameCount());
    renderer.setPreparing(true);
    for (SceneObject* canvas : ui->canvases())
        canvas->walk([&](SceneObject& object) {
            if (object.isDestroyPending()) return false;
            RectTransform* rect = object.rectTransform();
            for (Graphic* graphic : object.getComponents<Graphic>())
                if (rect && graphic->enabled()) engine.guarded(*graphic, "draw", [&] { graphic->draw(renderer, *rect); });
            return true;
        });
    // Must follow the walk: while the flag stays on, later frames would draw nothing.
    renderer.setPreparing(false);
}

void SceneRenderer::drawWorld(Engine& engine, Renderer& renderer, const Camera& camera) const {
    for (WorldRenderer* drawn : WorldRenderer::inDrawOrder(engine))
        engine.guarded(*drawn, "draw", [&] { drawn->draw(renderer, camera); });
}

// Widgets under a mask draw only inside it (a scroll view's content).
void SceneRenderer::drawCanvases(Engine& engine, Renderer& renderer) const {
    UiSystem* ui = engine.system<UiSystem>();
    if (!ui) return;
    // The clip the renderer now has; the reset below makes the two agree before the first widget.
    std::optional<Rect> current;
    renderer.setClip(nullptr);
    for (const UiSystem::ClippedGraphic& entry : ui->graphicsToDraw()) {
        // Named, not structured bindings, which a lambda may not capture on every compiler.
        Graphic* graphic = entry.graphic;
        const std::optional<Rect>& clip = entry.clip;
        RectTransform* rect = graphic->sceneObject().rectTransform();
        if (!rect) continue;
        if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
        // Only clipped widgets are culled; one without a clip goes to draw wherever it is.
        if (culling_ && clip && !overlaps(*rect, *clip)) continue;
        // Neighbours sharing a clip set it once: clips A, A, none, B make three calls here.
        if (!sameClip(clip, current)) {
            renderer.setClip(clip ? &*clip : nullptr);
            current = clip;
        }
        engine.guarded(*graphic, "draw", [&] { graphic->draw(renderer, *rect); });
    }
    if (current) renderer.setClip(nullptr);
}

} // namespace perico
