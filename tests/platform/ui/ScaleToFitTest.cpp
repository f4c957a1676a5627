#include "platform/ui/ScaleToFit.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

// A board keeps its size where there is room, shrinks alike on both axes to the
// tighter of its parent's width and height where there is not, and follows the
// parent as it changes.
TEST(ScaleToFit, ShrinksToTheTighterSideAndFollowsItsParent) {
    test::TestEngine test;
    SceneObject* room = nullptr;
    SceneObject* board = nullptr;
    test.start("A", [&](Scene& scene) {
        SceneObject& canvas = test::makeCanvas(scene);
        room = &test::makeImage(scene, canvas, "Sala", {0, 0}, {1280, 720}).sceneObject();
        board = &test::makeImage(scene, *room, "Tablero", {0, 0}, {1200, 576}).sceneObject();
        board->addComponent<ScaleToFit>();
    });
    struct Case {
        Vec2 room;
        float scale;
    };
    for (const Case& c : {Case{{1280, 720}, 1}, Case{{1478, 462}, 462.0f / 576}, Case{{600, 900}, 0.5f},
                          Case{{1200, 576}, 1}, Case{{2400, 1200}, 1}}) {
        room->rect().setSizeDelta(c.room);
        test.frames(1);
        Vec3 scale = board->transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, c.scale) << c.room.x << "x" << c.room.y;
        EXPECT_FLOAT_EQ(scale.y, c.scale) << c.room.x << "x" << c.room.y;
        // What is drawn and touched lies inside the parent.
        Vec2 inner[4], outer[4];
        board->rect().worldCorners(inner);
        room->rect().worldCorners(outer);
        EXPECT_GE(inner[0].x, outer[0].x - 0.01f);
        EXPECT_GE(inner[0].y, outer[0].y - 0.01f);
        EXPECT_LE(inner[2].x, outer[2].x + 0.01f);
        EXPECT_LE(inner[2].y, outer[2].y + 0.01f);
    }
}
