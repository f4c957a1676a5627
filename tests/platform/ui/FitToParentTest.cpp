#include "platform/ui/FitToParent.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

// The board's box as it stands on the screen, in interface units from the screen's centre.
Rect onScreen(const SceneObject& board, Rect content) {
    const RectTransform& rect = board.rect();
    const float scale = rect.localScale().x;
    const Vec2 centre =
        rect.localPosition().xy() - board.parent()->rect().rect().center() + content.center() * scale;
    return {centre.x - content.width * scale / 2, centre.y - content.height * scale / 2,
            content.width * scale, content.height * scale};
}

} // namespace

// A 1280-wide board of 600 units on screens from tall to short: whole, inside the
// margins, never grown, moved no more than needed, and following a resize.
TEST(FitToParent, KeepsTheBoxWholeWithinTheMarginsOnEveryHeight) {
    struct Case {
        Vec2 screen; // pixels; the canvas follows the width, so 1280 units wide
        Vec2 home;   // the board's built position
        float scale; // expected
        Rect box;    // expected, on the screen
    };
    const Rect content{-300, -300, 700, 600}; // off its pivot, like a board beside a parrot
    const Case cases[] = {
        {{1280, 720}, {0, 0}, 1, {-300, -300, 700, 600}},          // fits: left as built
        {{1280, 960}, {0, 0}, 1, {-300, -300, 700, 600}},          // taller: never grown
        {{1280, 540}, {0, 0}, 0.8667f, {-260, -260, 606.7f, 520}}, // 540 - 2 x 10 of 600
        {{1280, 720}, {0, 100}, 1, {-300, -250, 700, 600}},        // too high: moved down to the margin only
        {{1280, 540}, {0, 200}, 0.8667f, {-260, -260, 606.7f, 520}},
        {{2560, 540}, {0, 0}, 0.4167f, {-125, -125, 291.7f, 250}}, // 1280 x 270 units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        test::TestEngine test;
        test.engine().setScreenSize(c.screen);
        SceneObject* board = nullptr;
        test.start("A", [&](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene, {1280, 720}, 0);
            board = &test::makeImage(scene, canvas, "Tablero", c.home, {1280, 720}).sceneObject();
            auto& fit = board->addComponent<FitToParent>();
            fit.setContent(content);
            fit.setMargins({10, 10, 10, 10});
        });
        test.frames(1);
        EXPECT_NEAR(board->rect().localScale().x, c.scale, 1e-3f);
        EXPECT_NEAR(board->rect().localScale().y, c.scale, 1e-3f);
        const Rect box = onScreen(*board, content);
        EXPECT_NEAR(box.x, c.box.x, 0.1f);
        EXPECT_NEAR(box.y, c.box.y, 0.1f);
        EXPECT_NEAR(box.width, c.box.width, 0.1f);
        EXPECT_NEAR(box.height, c.box.height, 0.1f);

        // Back on a roomy screen it returns home, whole size.
        test.engine().setScreenSize({1280, 1440});
        test.frames(1);
        EXPECT_FLOAT_EQ(board->rect().localScale().x, 1);
        EXPECT_FLOAT_EQ(board->rect().anchoredPosition().y, c.home.y);
    }
}

// Asked to grow above 720 units, a board grows as much as its parent is taller, no
// more than the room allows, and still shrinks on a short one.
TEST(FitToParent, GrowsWithATallerParentWithinTheRoom) {
    struct Case {
        Vec2 screen; // pixels; the canvas is 1280 units wide
        Rect content;
        float scale; // expected
    };
    const Case cases[] = {
        {{1280, 720}, {-400, -220, 800, 440}, 1},
        {{1280, 960}, {-400, -220, 800, 440}, 960.0f / 720},
        {{1280, 1440}, {-500, -220, 1000, 440}, 1260.0f / 1000}, // the width stops it
        {{1280, 400}, {-400, -220, 800, 440}, 380.0f / 440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        test::TestEngine test;
        test.engine().setScreenSize(c.screen);
        SceneObject* board = nullptr;
        test.start("A", [&](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene, {1280, 720}, 0);
            board = &test::makeImage(scene, canvas, "Tablero", {0, 0}, c.content.size()).sceneObject();
            auto& fit = board->addComponent<FitToParent>();
            fit.setContent(c.content);
            fit.setMargins({10, 10, 10, 10});
            fit.setGrowthAbove(720);
        });
        test.frames(1);
        EXPECT_NEAR(board->rect().localScale().x, c.scale, 1e-3f);
    }
}
