#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

// A panel that grows from nothing lies over a button; while it has no size it
// must leave the button's touches alone, wherever they land.
TEST(PointerRouting, AWidgetScaledToNothingTakesNoTouch) {
    test::TestEngine test;
    SceneObject* panel = nullptr;
    test.start("A", [&](Scene& scene) {
        SceneObject& canvas = test::makeCanvas(scene);
        test::makeImage(scene, canvas, "Boton", {0, 0}, {1280, 720});
        panel = &test::makeImage(scene, canvas, "Panel", {100, 0}, {400, 300}).sceneObject();
    });
    UiSystem& ui = *test.engine().system<UiSystem>();
    struct Case {
        Vec3 scale;
        const char* atCentre;
        const char* atCorner;
    };
    for (const Case& c : {Case{{0, 0, 1}, "Boton", "Boton"}, Case{{0, 1, 1}, "Boton", "Boton"},
                          Case{{0.5f, 0.5f, 1}, "Panel", "Boton"}, Case{{1, 1, 1}, "Panel", "Boton"}}) {
        panel->transform().setLocalScale(c.scale);
        EXPECT_EQ(ui.raycast({740, 360})->name(), c.atCentre) << c.scale.x << " " << c.scale.y;
        EXPECT_EQ(ui.raycast({20, 20})->name(), c.atCorner) << c.scale.x << " " << c.scale.y;
    }
}

// A thin widget given a finger's least size takes touches that far around it, in
// its own units (a board shrunk whole shrinks it too), and no farther; its drawing
// keeps its size.
TEST(PointerRouting, ALeastTouchSizeGrowsTheTouchedAreaInItsOwnUnits) {
    test::TestEngine test;
    test.engine().setScreenSize({640, 360}); // half a unit of screen a canvas unit
    Image* line = nullptr;
    SceneObject* board = nullptr;
    test.start("A", [&](Scene& scene) {
        SceneObject& canvas = test::makeCanvas(scene);
        test::makeImage(scene, canvas, "Fondo", {0, 0}, {1280, 720});
        board = &test::makeImage(scene, canvas, "Tablero", {0, 0}, {800, 400}).sceneObject();
        line = &test::makeImage(scene, *board, "Linea", {0, 0}, {200, 20});
    });
    UiSystem& ui = *test.engine().system<UiSystem>();
    const Vec2 centre{320, 180};
    struct Case {
        float least;
        Vec3 boardScale;
        float above; // screen units above the centre
        const char* hit;
    };
    for (const Case& c : {Case{0, {1, 1, 1}, 8, "Tablero"}, Case{80, {1, 1, 1}, 8, "Linea"},
                          Case{80, {1, 1, 1}, 19, "Linea"}, Case{80, {1, 1, 1}, 21, "Tablero"},
                          Case{80, {0.5f, 0.5f, 1}, 9, "Linea"}, Case{80, {0.5f, 0.5f, 1}, 11, "Tablero"},
                          Case{10, {1, 1, 1}, 4, "Linea"}, Case{10, {1, 1, 1}, 6, "Tablero"}}) {
        line->setLeastTouchSize(c.least);
        board->transform().setLocalScale(c.boardScale);
        EXPECT_EQ(ui.raycast(centre + Vec2{0, c.above})->name(), c.hit)
            << c.least << " units, board at " << c.boardScale.x << ", " << c.above << " above";
    }
    EXPECT_EQ(line->sceneObject().rect().rect().height, 20);
}
