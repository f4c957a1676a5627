#include "platform/render/SceneRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/world/Camera.h"
#include "platform/world/WorldRenderer.h"

namespace perico {

void SceneRenderer::render(Engine& engine, Renderer& renderer) const {
    Camera* camera = Camera::current(engine);
    renderer.clear(camera ? camera->backgroundColor() : background_);
    if (camera) drawWorld(engine, renderer, *camera);
    drawCanvases(engine, renderer);
    renderer.endFrame();
}

void SceneRenderer::drawWorld(Engine& engine, Renderer& renderer, const Camera& camera) const {
    for (WorldRenderer* drawn : WorldRenderer::inDrawOrder(engine))
        engine.guarded(*drawn, "draw", [&] { drawn->draw(renderer, camera); });
}

// Widgets under a mask draw only inside it (a scroll view's content).
void SceneRenderer::drawCanvases(Engine& engine, Renderer& renderer) const {
    UiSystem* ui = engine.system<UiSystem>();
    if (!ui) return;
    for (Graphic* graphic : ui->graphicsInDrawOrder()) {
        RectTransform* rect = graphic->sceneObject().rectTransform();
        if (!rect) continue;
        std::optional<Rect> clip = RectMask::clipFor(graphic->sceneObject());
        if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
        renderer.setClip(clip ? &*clip : nullptr);
        engine.guarded(*graphic, "draw", [&] { graphic->draw(renderer, *rect); });
    }
    renderer.setClip(nullptr);
}

} // namespace perico
