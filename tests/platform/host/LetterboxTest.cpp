/*
 * Checks the picture area kept on tall screens from three sides: the computed rectangle, the
 * pixels a headless host draws, and the clicks that scripted taps cause. The same numbers run
 * through all of them: a 360 x 640 picture holds a 360 x 270 area with bars of 185 rows above and
 * below. Input positions count y from the bottom, script pixels from the top.
 */
#include "platform/host/Letterbox.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/InputScriptPlayer.h"
#include "platform/host/SdlRuntime.h"
#include "platform/render/Surface.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/world/Camera.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

TEST(Letterbox, ShapesNarrowerThanFourByThreeGetACentredFourByThreeArea) {
    struct Case {
        Vec2 target;
        Rect area;
    };
    // A target narrower than 4:3 keeps its width and gets three quarters of it as height: 720
    // gives 540, and (1280 - 540) / 2 = 370 is left below. At 1000 x 751 the spare row would make
    // an offset of half a pixel, which comes out as 0. An empty target gives an empty area.
    const Case cases[] = {
        {{1280, 720}, {0, 0, 1280, 720}},
        {{1024, 768}, {0, 0, 1024, 768}},
        {{2560, 1080}, {0, 0, 2560, 1080}},
        {{720, 1280}, {0, 370, 720, 540}},
        {{720, 1000}, {0, 230, 720, 540}},
        {{1000, 751}, {0, 0, 1000, 750}},
        {{0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Rect area = Letterbox::areaFor(c.target);
        EXPECT_EQ(area.x, c.area.x) << c.target.x << "x" << c.target.y;
        EXPECT_EQ(area.y, c.area.y) << c.target.x << "x" << c.target.y;
        EXPECT_EQ(area.width, c.area.width) << c.target.x << "x" << c.target.y;
        EXPECT_EQ(area.height, c.area.height) << c.target.x << "x" << c.target.y;
    }
    // A touch on the lower bar lies below the area; one in the middle lands in its middle.
    EXPECT_LT(Letterbox::toArea({360, 100}, {720, 1280}).y, 0);
    // The lower bar is 370 high, so 640 becomes 270, half of the area's 540.
    EXPECT_EQ(Letterbox::toArea({360, 640}, {720, 1280}), (Vec2{360, 270}));
}

TEST(Letterbox, APortraitPictureShowsTheInterfaceBetweenBarsOfTheBackgroundColour) {
    // Declared before the host, so that it is destroyed after it.
    SdlRuntime sdl(false);
    test::TestEngine test;
    HeadlessHost host(test.engine(), 360, 640);
    test.start("A", [&](Scene& scene) {
        scene.createObject("Main Camera").addComponent<Camera>().setBackgroundColor({0, 0, 1, 1});
        SceneObject& canvas = test::makeCanvas(scene);
        test::makeImage(scene, canvas, "Fondo", {0, 0}, {1280, 960}, {1, 0, 0, 1});
    });
    host.frame();
    // The engine is told the size of the area, not of the whole picture, so the interface is laid
    // out without the bars.
    EXPECT_EQ(test.engine().screenSize(), (Vec2{360, 270}));
    Surface shot = host.render();
    ASSERT_EQ(shot.width(), 360);
    ASSERT_EQ(shot.height(), 640);
    const Color32 bar{0, 0, 255, 255}, interface { 255, 0, 0, 255 };
    // The area covers rows 185 to 454. The samples at 180 and 190, and at 449 and 460, lie close
    // on either side of its two edges.
    EXPECT_EQ(shot.pixel(180, 10), bar);
    EXPECT_EQ(shot.pixel(180, 180), bar);
    EXPECT_EQ(shot.pixel(180, 190), interface);
    EXPECT_EQ(shot.pixel(180, 449), interface);
    EXPECT_EQ(shot.pixel(180, 460), bar);
    EXPECT_EQ(shot.pixel(180, 630), bar);
}

// A script's pixels count from the picture's top left, bars included, as in its screenshots.
TEST(Letterbox, AScriptTapOnAPortraitPictureLandsWhereItIsDrawn) {
    struct Case {
        Vec2 pixel;
        int clicks;
    };
    // Row 320 is the middle of the picture, where the button is; rows 100 and 600 fall in the bars
    // and must click nothing.
    const Case cases[] = {{{180, 320}, 1}, {{180, 100}, 0}, {{180, 600}, 0}};
    for (const Case& c : cases) {
        SdlRuntime sdl(false);
        test::TestEngine test;
        HeadlessHost host(test.engine(), 360, 640);
        auto& player = test.engine().addSystem<InputScriptPlayer>(
            InputScript::parse("0.1 tap " + std::to_string(static_cast<int>(c.pixel.x)) + " " +
                               std::to_string(static_cast<int>(c.pixel.y))));
        // The player needs both the area and the full picture size to turn a script's pixel into a
        // place inside the area.
        player.setScreenArea(host.screenArea(), {360, 640});
        int clicks = 0;
        test.start("A", [&](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            test::makeImage(scene, canvas, "Boton", {0, 0}, {400, 300})
                .sceneObject()
                .addComponent<Button>()
                .addListener([&] { ++clicks; });
        });
        test.seconds(0.5);
        EXPECT_EQ(clicks, c.clicks) << c.pixel.y;
    }
}
