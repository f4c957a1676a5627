#include "platform/host/ScreenPlace.h"

#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/world/Camera.h"

namespace perico {

std::optional<Vec2> screenPlaceOf(const Engine& engine, SceneObject& object) {
    if (RectTransform* rect = object.rectTransform()) {
        Vec2 corners[4];
        rect->worldCorners(corners);
        return (corners[0] + corners[2]) / 2;
    }
    // A world object is tapped where the camera shows its position.
    Camera* camera = Camera::current(engine);
    if (!camera) return std::nullopt;
    return camera->worldToScreenPoint(object.transform().position()).xy();
}

} // namespace perico
