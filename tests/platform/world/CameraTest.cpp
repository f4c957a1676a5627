/*
 * Checks how an orthographic camera turns screen points into world points and back, how it makes
 * rays, and which camera counts as the current one. Each test starts its own engine, places
 * cameras through addCamera and compares results with values worked out by hand. The conversions
 * depend on both the screen size and the camera, so a fresh engine is made for each table row.
 */
#include "platform/world/Camera.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

// `size` is half the height the camera shows, in world units: size 5 shows 10 units from bottom to
// top.
Camera& addCamera(Scene& scene, const std::string& name, Vec3 position, float size) {
    SceneObject& object = scene.createObject(name);
    object.transform().setPosition(position);
    Camera& camera = object.addComponent<Camera>();
    camera.setOrthographicSize(size);
    return camera;
}

} // namespace

TEST(Camera, ScreenPointsBecomeWorldPointsByTheSizeAndTheScreen) {
    struct Case {
        Vec2 screen;
        float size;
        Vec3 camera;
        Vec3 point; // on the screen, z in front of the camera
        Vec3 world;
    };
    // A point's offset from the screen's centre is divided by the pixels per unit, height / (2 *
    // size), and added to the camera's position; z is simply added to the camera's z. In the fifth
    // row there are 36 pixels a unit, so (712, 396) is 72 and 36 pixels off centre, or 2 and 1
    // units from (3, -2).
    const Case cases[] = {
        // 720 pixels show 10 units: 72 pixels a unit.
        {{1280, 720}, 5, {0, 0, -10}, {640, 360, 0}, {0, 0, -10}},
        {{1280, 720}, 5, {0, 0, -10}, {1280, 720, 10}, {1280.0f / 144, 5, 0}},
        {{1280, 720}, 5, {0, 0, -10}, {0, 0, 0}, {-1280.0f / 144, -5, -10}},
        // Twice the size shows twice as much.
        {{1280, 720}, 10, {0, 0, -10}, {1280, 720, 0}, {1280.0f / 72, 10, -10}},
        {{1280, 720}, 10, {3, -2, -10}, {712, 396, 0}, {3 + 72.0f / 36, -2 + 36.0f / 36, -10}},
        // A portrait screen: the height still decides the scale.
        {{720, 1280}, 5, {0, 0, -10}, {720, 1280, 0}, {720.0f / 256, 5, -10}},
    };
    for (const Case& c : cases) {
        test::TestEngine test;
        test.engine().setScreenSize(c.screen);
        Camera* camera = nullptr;
        test.start("A", [&](Scene& scene) { camera = &addCamera(scene, "Main Camera", c.camera, c.size); });
        Vec3 world = camera->screenToWorldPoint(c.point);
        EXPECT_NEAR(world.x, c.world.x, 1e-4) << c.point.x << "," << c.point.y << " size " << c.size;
        EXPECT_NEAR(world.y, c.world.y, 1e-4) << c.point.x << "," << c.point.y << " size " << c.size;
        EXPECT_NEAR(world.z, c.world.z, 1e-4);
        Vec3 back = camera->worldToScreenPoint(world);
        // The screen tolerance is wider because a world error grows by the pixels per unit, 36 to
        // 128 in these rows.
        EXPECT_NEAR(back.x, c.point.x, 1e-2);
        EXPECT_NEAR(back.y, c.point.y, 1e-2);
        EXPECT_NEAR(back.z, c.point.z, 1e-4);
    }
}

TEST(Camera, ARayRunsAlongDepthFromTheCameraThroughTheScreenPoint) {
    test::TestEngine test;
    test.engine().setScreenSize({1280, 720});
    Camera* camera = nullptr;
    test.start("A", [&](Scene& scene) { camera = &addCamera(scene, "Main Camera", {1, 1, -10}, 5); });
    // 72 pixels right of the centre is one unit, so the ray starts at x = 2 for a camera at x = 1,
    // on the camera's own depth.
    Ray ray = camera->screenPointToRay({640 + 72, 360});
    EXPECT_NEAR(ray.origin.x, 2, 1e-5);
    EXPECT_NEAR(ray.origin.y, 1, 1e-5);
    EXPECT_NEAR(ray.origin.z, -10, 1e-5);
    EXPECT_EQ(ray.direction, (Vec3{0, 0, 1}));
}

TEST(Camera, TheCurrentCameraIsTheFirstActiveAndEnabledOne) {
    test::TestEngine test;
    Camera* first = nullptr;
    Camera* second = nullptr;
    test.start("A", [&](Scene& scene) {
        first = &addCamera(scene, "First", {}, 5);
        second = &addCamera(scene, "Second", {}, 5);
    });
    EXPECT_EQ(Camera::current(test.engine()), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::current(test.engine()), second);
    // The second camera component stays enabled here; its inactive object alone rules it out, and
    // with no candidate left the result is null.
    second->sceneObject().setActive(false);
    EXPECT_EQ(Camera::current(test.engine()), nullptr);
}
