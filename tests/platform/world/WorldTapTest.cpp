/*
 * Checks that a scripted tap on a named world object is turned into the screen point where the
 * camera shows it. The test builds a small scene, lets the script player fire its tap, and reads
 * the pressed position back from a transparent panel. The same scene without a camera must give a
 * recorded failure and no press.
 */
#include "platform/core/Behaviour.h"
#include "platform/host/InputScriptPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiSystem.h"
#include "platform/world/Camera.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <optional>

using namespace perico;

namespace {

// A see-through panel over the whole screen that notes where it was pressed.
class PressSpot : public Behaviour, public PointerHandler {
  public:
    bool handlesPointer(PointerEventType type) const override { return type == PointerEventType::Down; }
    void onPointer(PointerEventType, const PointerEvent& event) override { at = event.position; }
    std::optional<Vec2> at;
};

} // namespace

TEST(WorldTap, AScriptTapOnAWorldObjectLandsWhereTheCameraShowsIt) {
    struct Case {
        bool withCamera;
        // No position here means that the tap is expected to fail.
        std::optional<Vec2> pressed;
    };
    // Camera at (1, 0) of size 5 on 1280 x 720: 72 pixels a unit; the ball at (3, 1)
    // is 2 units right of the centre and 1 up.
    for (const Case& c : {Case{true, Vec2{640 + 144, 360 + 72}}, Case{false, std::nullopt}}) {
        test::TestEngine test;
        test.engine().setScreenSize({1280, 720});
        auto& player = test.engine().addSystem<InputScriptPlayer>(InputScript::parse("0.1 tap \"Pelota\""));
        PressSpot* spot = nullptr;
        test.start("A", [&](Scene& scene) {
            if (c.withCamera) {
                SceneObject& eye = scene.createObject("Main Camera");
                eye.transform().setPosition({1, 0, -10});
                eye.addComponent<Camera>();
            }
            scene.createObject("Pelota").transform().setPosition({3, 1, 0});
            SceneObject& canvas = test::makeCanvas(scene);
            // Clear but still hit by pointer events, the panel takes a press wherever on the 1280
            // x 720 screen it lands, so a wrong conversion shows as a wrong position rather than
            // as a missing press.
            Image& panel = test::makeImage(scene, canvas, "Panel", {0, 0}, {1280, 720}, Color::clear());
            spot = &panel.sceneObject().addComponent<PressSpot>();
        });
        test.seconds(0.5);
        if (c.pressed) {
            ASSERT_TRUE(spot->at);
            EXPECT_NEAR(spot->at->x, c.pressed->x, 1e-3);
            EXPECT_NEAR(spot->at->y, c.pressed->y, 1e-3);
            EXPECT_FALSE(player.failure());
        } else {
            EXPECT_FALSE(spot->at);
            ASSERT_TRUE(player.failure());
            EXPECT_NE(player.failure()->find("no camera"), std::string::npos) << *player.failure();
        }
    }
}
