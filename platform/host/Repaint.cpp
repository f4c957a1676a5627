/*
 * Decides whether a frame is worth drawing, cheapest test first. Only when the engine's version
 * moved or the picture was lost does showsChange record the scene and compare it with shown_. A
 * change starts the settling_ countdown, which keeps needed answering true over the next calls.
 */
#include "platform/host/Repaint.h"

#include "platform/core/Engine.h"
#include "platform/host/SceneRenderer.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace perico {

namespace {

// A shape wholly off the screen shows nothing, however it moves (a planet passing
// below the edge).
bool offScreen(const DrawCall& call, Vec2 screen) {
    if (call.points.empty()) return false; // clears, texts, clips
    Vec2 lo = call.points.front(), hi = lo;
    for (Vec2 p : call.points)
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    float margin = call.width; // a line's
    return hi.x < -margin || hi.y < -margin || lo.x > screen.x + margin || lo.y > screen.y + margin;
}

} // namespace

bool Repaint::showsChange(Engine& engine, const SceneRenderer& scene, Renderer& renderer) {
    DrawList frame, listed;
    renderer.record(&frame);
    renderer.setListing(true);
    scene.render(engine, renderer);
    renderer.setListing(false);
    renderer.record(nullptr);
    Vec2 screen = renderer.outputSize();
    for (const DrawCall& call : frame.calls())
        if (!offScreen(call, screen)) listed.add(call);
    // On a no, shown_ keeps the old list, so slow drift adds up: at 0.1 pixels a frame, the third
    // frame is 0.3 away and counts.
    if (!lost_ && listed.drawsAlike(shown_, stillPixels)) return false;
    shown_ = std::move(listed);
    return true;
}

bool Repaint::needed(Engine& engine, const SceneRenderer& scene, Renderer& renderer) {
    if (engine.sceneAwaitsStart()) {
        // Makes the first frame after the start count as changed, whatever its version.
        lost_ = true;
        return false;
    }
    std::uint64_t version = engine.pictureVersion();
    if ((lost_ || version != version_) && showsChange(engine, scene, renderer))
        settling_ = Renderer::settleFrames + 1;
    lost_ = false;
    version_ = version;
    if (settling_ == 0) return false;
    --settling_;
    return true;
}

} // namespace perico
