/*
 * Casts rays from a camera into a scene of boxes and checks which box is hit, at what distance and
 * at which point. Table sets up the camera and the boxes, and castAt aims a ray at a world
 * position by going through the camera's screen conversion, so camera and raycaster are tested
 * together. The later tests switch boxes off, start rays from chosen places, and keep a hit after
 * its box is destroyed.
 */
#include "platform/world/BoxCollider3D.h"
#include "platform/world/Camera.h"
#include "platform/world/Raycaster3D.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace perico;

namespace {

BoxCollider3D& box(Scene& scene, const std::string& tag, Vec3 position, Vec3 size) {
    SceneObject& object = scene.createObject(tag + " object");
    object.setTag(tag);
    object.transform().setPosition(position);
    BoxCollider3D& collider = object.addComponent<BoxCollider3D>();
    collider.setSize(size);
    return collider;
}

// A camera at z = -10 over a board (a flat plane at z = 0 tagged "DrawTextBoard"),
// a box in front of the board's right half and a far box behind it. A 1280 x 720
// screen through a camera of size 5: 72 pixels a unit.
struct Table {
    test::TestEngine test;
    Camera* camera = nullptr;
    BoxCollider3D* near = nullptr;
    BoxCollider3D* board = nullptr;
    BoxCollider3D* turned = nullptr;

    Table() {
        test.engine().setScreenSize({1280, 720});
        test.start("A", [&](Scene& scene) {
            SceneObject& eye = scene.createObject("Main Camera");
            eye.transform().setPosition({0, 0, -10});
            camera = &eye.addComponent<Camera>();
            // The board has no thickness, yet a ray must still hit it, at exactly z = 0.
            board = &box(scene, "DrawTextBoard", {0, 0, 0}, {10, 6, 0});
            // Covers x 2 to 4 and y -1 to 1, with its front face at z = -3, 7 units from the
            // camera.
            near = &box(scene, "Near", {3, 0, -2}, {2, 2, 2});
            box(scene, "Far", {0, 0, 20}, {100, 100, 1});
            // A 2 x 2 box turned by 45 degrees: its corner reaches x = -4 + sqrt(2).
            turned = &box(scene, "Turned", {-4, 2, -1}, {2, 2, 1});
            turned->transform().setLocalRotation(45);
        });
    }
    // The rays run parallel to z, so the depth of 0 used for the conversion does not matter: the
    // ray passes through (x, y) at every depth.
    std::optional<RaycastHit> castAt(Vec2 world, float maxDistance = 1000) {
        Vec2 screen = camera->worldToScreenPoint({world, 0}).xy();
        return Raycaster3D::cast(test.engine(), camera->screenPointToRay(screen), maxDistance);
    }
};

} // namespace

TEST(Raycast, TheRayReportsTheNearestBoxItsTagAndWhereItEnters) {
    struct Case {
        const char* what;
        Vec2 at;
        float maxDistance;
        std::string tag; // empty: no hit
        float distance;
        Vec3 point;
    };
    // The turned box is centred at (-4, 2) and its corners reach 1.414 along x and y. Unturned it
    // would end at x = -3, so a hit at -2.7 proves the rotation counts. The point (-3.1, 2.9) is
    // 0.9 off on both axes: inside the unturned square, but 0.9 + 0.9 is more than 1.414, so the
    // ray goes on to the board. The reach is inclusive: 10 hits the board at distance 10, and 9.5
    // misses it.
    const Case cases[] = {
        {"the board", {-1, -1}, 1000, "DrawTextBoard", 10, {-1, -1, 0}},
        {"the near box covers the board", {3, 0.5f}, 1000, "Near", 7, {3, 0.5f, -3}},
        {"the far box behind the board's edge", {6, 0}, 1000, "Far", 29.5f, {6, 0, 19.5f}},
        {"the board beyond the reach", {-1, -1}, 9.5f, "", 0, {}},
        {"the board at exactly the reach", {-1, -1}, 10, "DrawTextBoard", 10, {-1, -1, 0}},
        {"the turned box's corner", {-4 + 1.3f, 2}, 1000, "Turned", 8.5f, {-2.7f, 2, -1.5f}},
        {"inside the unturned square but outside the turned one",
         {-3.1f, 2.9f},
         1000,
         "DrawTextBoard",
         10,
         {-3.1f, 2.9f, 0}},
        {"nothing out there", {60, 60}, 1000, "", 0, {}},
    };
    Table table;
    for (const Case& c : cases) {
        std::optional<RaycastHit> hit = table.castAt(c.at, c.maxDistance);
        if (c.tag.empty()) {
            EXPECT_FALSE(hit) << c.what;
            // A row that expects a miss has no hit to read, so the checks below must be skipped.
            continue;
        }
        // An assertion, not an expectation: it ends the test on a miss, before the empty optional
        // would be read.
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit->tag(), c.tag) << c.what;
        EXPECT_EQ(hit->object()->tag(), c.tag) << c.what;
        EXPECT_NEAR(hit->distance, c.distance, 1e-3) << c.what;
        EXPECT_NEAR(hit->point.x, c.point.x, 1e-3) << c.what;
        EXPECT_NEAR(hit->point.y, c.point.y, 1e-3) << c.what;
        EXPECT_NEAR(hit->point.z, c.point.z, 1e-3) << c.what;
    }
}

TEST(Raycast, SwitchedOffBoxesAndBoxesBehindTheRaysStartAreNotHit) {
    Table table;
    table.near->setEnabled(false);
    // Near, board and Far lie one behind the other at this spot, so each one switched off uncovers
    // the next.
    EXPECT_EQ(table.castAt({3, 0.5f})->tag(), "DrawTextBoard");
    table.board->sceneObject().setActive(false);
    EXPECT_EQ(table.castAt({3, 0.5f})->tag(), "Far");
    // A ray that starts inside a box, or past it, does not see it.
    table.near->setEnabled(true);
    // Starts at Near's centre. The board is still inactive, so the first box entered from outside
    // is Far.
    Ray inside{{3, 0, -2}, {0, 0, 1}};
    EXPECT_EQ(Raycaster3D::cast(table.test.engine(), inside)->tag(), "Far");
    // Far ends at z = 20.5, so from 21 onwards nothing lies ahead.
    Ray past{{0, 0, 21}, {0, 0, 1}};
    EXPECT_FALSE(Raycaster3D::cast(table.test.engine(), past));
    Ray back{{0, 0, 21}, {0, 0, -2}}; // a longer direction still measures world units
    // From z = 21 back to Far's face at 20.5 is half a unit. Counted in multiples of the
    // direction, which is 2 long, it would come out as 0.25.
    EXPECT_NEAR(Raycaster3D::cast(table.test.engine(), back)->distance, 0.5f, 1e-4);
}

TEST(Raycast, AHitKeepsNoDanglingObjectOnceTheBoxIsGone) {
    Table table;
    std::optional<RaycastHit> hit = table.castAt({3, 0});
    ASSERT_TRUE(hit);
    table.test.engine().destroy(table.near->sceneObject());
    table.test.frames(1);
    // The hit outlives its box: it then answers with null and an empty tag.
    EXPECT_EQ(hit->object(), nullptr);
    EXPECT_EQ(hit->tag(), "");
}
