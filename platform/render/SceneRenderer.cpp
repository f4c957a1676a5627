#include "platform/render/SceneRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace perico {

void SceneRenderer::render(Engine& engine, Renderer& renderer) const {
    renderer.clear(background_);
    if (UiSystem* ui = engine.system<UiSystem>())
        for (Graphic* graphic : ui->graphicsInDrawOrder())
            if (RectTransform* rect = graphic->sceneObject().rectTransform())
                engine.guarded(*graphic, "draw", [&] { graphic->draw(renderer, *rect); });
    renderer.endFrame();
}

} // namespace perico
