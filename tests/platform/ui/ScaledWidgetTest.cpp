#include "platform/ui/Image.h"
#include "platform/core/RectTransform.h"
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
