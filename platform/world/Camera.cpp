/*
 * Converts between world units and screen pixels for an orthographic view, and finds the camera in
 * use. The other conversions build on `worldToScreen`, so they agree with each other.
 */
#include "platform/world/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace perico {

namespace {
constexpr float smallestSize = 1e-6f; // a zero size would put the world at infinity
} // namespace

float Camera::pixelsPerUnit() const {
    // The size is half the visible height: 1000 pixels at size 5 give 100 pixels per unit.
    return engine().screenSize().y / (2 * std::max(size_, smallestSize));
}

Affine2D Camera::worldToScreen() const {
    Vec2 centre = transform().position().xy();
    float scale = pixelsPerUnit();
    // Applied right to left: centre on the camera, scale, then shift to the middle of the screen.
    return Affine2D::translation(engine().screenSize() / 2) * Affine2D::scaling({scale, scale}) *
           Affine2D::translation(-centre);
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Vec2 world = worldToScreen().inverse().apply(screen.xy());
    return {world, transform().position().z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    return {worldToScreen().apply(world.xy()), world.z - transform().position().z};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    return {screenToWorldPoint({screen, 0}), {0, 0, 1}};
}

Camera* Camera::current(const Engine& engine) {
    Camera* found = nullptr;
    engine.forEachRoot([&](SceneObject& root) {
        // The walk over the roots goes on after a match, so later roots must be passed over here.
        if (found || root.isDestroyPending()) return;
        for (Camera* camera : root.getComponentsInChildren<Camera>())
            if (camera->isActiveAndEnabled()) {
                found = camera;
                return;
            }
    });
    return found;
}

} // namespace perico
