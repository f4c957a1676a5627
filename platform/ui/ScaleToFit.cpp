/*
 * Runs on awake and in each late update, so a change in either rectangle's size is picked up
 * without a notification.
 */
#include "platform/ui/ScaleToFit.h"

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace perico {

void ScaleToFit::apply() {
    RectTransform* rect = sceneObject().rectTransform();
    const SceneObject* parent = sceneObject().parent();
    const RectTransform* room = parent ? parent->rectTransform() : nullptr;
    if (!rect || !room) return;
    Vec2 own = rect->size(), space = room->size();
    if (own.x <= 0 || own.y <= 0) return;
    // The tighter axis decides: 800x600 in a 400x600 parent gives min(0.5, 1) = 0.5.
    float scale = std::clamp(std::min(space.x / own.x, space.y / own.y), 0.0f, 1.0f);
    rect->setLocalScale({scale, scale, 1});
}

} // namespace perico
