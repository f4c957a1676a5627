/*
 * Renders world scenes of sprites and lines through a camera, without a window, and checks single
 * pixels for place, order, colour, size and visibility. World starts an engine with a camera, lets
 * the test's builder fill the scene, then runs a frame and keeps the picture. Tests sample it in
 * world coordinates, and must call redraw after changing the scene, because the stored picture
 * does not follow by itself. The last test works without World, as it needs a scene that has no
 * camera.
 */
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "platform/render/Picture.h"
#include "platform/render/Surface.h"
#include "platform/world/Camera.h"
#include "platform/world/LineRenderer.h"
#include "platform/world/SpriteRenderer.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace perico;

namespace {

const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
const Color sky{0, 0.4f, 0.8f, 1};

// A 200 x 100 screen through a camera of size 5 at the origin: 10 pixels a unit,
// world (0, 0) at the screen's centre. `pixel` takes world coordinates.
class World {
  public:
    explicit World(const std::function<void(Scene&)>& build) {
        addStandardSystems(test_.engine());
        host_ = std::make_unique<HeadlessHost>(test_.engine(), 200, 100);
        test_.start("A", [&](Scene& scene) {
            SceneObject& eye = scene.createObject("Main Camera");
            eye.transform().setPosition({0, 0, -10});
            Camera& camera = eye.addComponent<Camera>();
            camera.setOrthographicSize(5);
            camera.setBackgroundColor(sky);
            // Runs after the camera exists and before the first frame, so what it builds is
            // already in the first picture.
            build(scene);
        });
        host_->frame();
        shot_ = host_->render();
    }
    Color32 pixel(float x, float y) const {
        // World y goes up and picture rows go down: (5, -3.4) reads column 150, row 84. The
        // picture holds x from -10 to 10 and y from -5 to 5, so samples must stay within that.
        return shot_.pixel(static_cast<int>(100 + x * 10), static_cast<int>(50 - y * 10));
    }
    // Converts the sky colour to bytes in the same form as a read pixel, so the two can be
    // compared exactly.
    Color32 background() const { return Color32(sky); }
    // Another frame, after the scene changed.
    void redraw() {
        host_->frame();
        shot_ = host_->render();
    }
    Engine& engine() { return test_.engine(); }
    const Renderer& renderer() const { return host_->renderer(); }

  private:
    // Declared first and so destroyed last, after the host and the engine.
    SdlRuntime sdl_{false};
    test::TestEngine test_;
    std::unique_ptr<HeadlessHost> host_;
    Surface shot_;
};

// The side is applied as the object's scale, so a sprite without a picture comes out `side` units
// wide. With a picture, a side of 1 leaves the picture's own size unchanged.
SpriteRenderer& square(Scene& scene, const std::string& name, Vec3 position, float side, Color color) {
    SceneObject& object = scene.createObject(name);
    object.transform().setPosition(position);
    object.transform().setLocalScale({side, side, 1});
    SpriteRenderer& sprite = object.addComponent<SpriteRenderer>();
    sprite.setColor(color);
    return sprite;
}

// Gives both ends the same colour and width; tests that want a gradient or a taper change the end
// afterwards through the returned reference.
LineRenderer& line(Scene& scene, std::vector<Vec3> points, float width, Color color) {
    LineRenderer& drawn = scene.createObject("Line").addComponent<LineRenderer>();
    drawn.setPositions(std::move(points));
    drawn.setWidth(width);
    drawn.setStartColor(color);
    drawn.setEndColor(color);
    return drawn;
}

} // namespace

TEST(WorldDrawing, SpritesAndLinesLandAtTheirWorldPlacesOverTheCamerasBackground) {
    World world([](Scene& scene) {
        square(scene, "Red", {-5, 0, 0}, 2, {1, 0, 0, 1});
        line(scene, {{2, -3, 0}, {8, -3, 0}, {8, 3, 0}}, 1, {0, 0, 1, 1});
        square(scene, "Hidden", {0, 3, 0}, 2, {1, 0, 0, 1}).setEnabled(false);
    });
    EXPECT_EQ(world.pixel(-5, 0), red);
    EXPECT_EQ(world.pixel(-4.5f, 0.5f), red);
    // The red square covers x -6 to -4, so this is half a unit past its edge.
    EXPECT_EQ(world.pixel(-3.5f, 0), world.background());
    EXPECT_EQ(world.pixel(5, -3), blue);
    // A width of 1 covers y from -3.5 to -2.5: -3.4 is just inside, and -2 below is outside.
    EXPECT_EQ(world.pixel(5, -3.4f), blue);
    EXPECT_EQ(world.pixel(5, -2), world.background());
    EXPECT_EQ(world.pixel(8, 0), blue);
    EXPECT_EQ(world.pixel(0, 3), world.background());
    EXPECT_EQ(world.pixel(-9, 4), world.background());
}

TEST(WorldDrawing, HigherSortingOrderDrawsOnTopAndTheInterfaceOverEverything) {
    World world([](Scene& scene) {
        // Made in the reverse of the drawing order, front first, so creation order cannot produce
        // the expected picture by chance.
        square(scene, "Front", {0, 0, 0}, 4, {0, 1, 0, 1}).setSortingOrder(2);
        line(scene, {{-4, 0, 0}, {4, 0, 0}}, 1, {0, 0, 1, 1}).setSortingOrder(1);
        square(scene, "Back", {3, 0, 0}, 4, {1, 0, 0, 1}).setSortingOrder(-1);
        SceneObject& canvas = test::makeCanvas(scene, {200, 100});
        // Covers the 20 x 20 pixels in the top left corner, which hold world (-9, 4) at pixel (10,
        // 10).
        test::makeImage(scene, canvas, "Panel", {-90, 40}, {20, 20}, {1, 1, 1, 1});
    });
    EXPECT_EQ(world.pixel(0, 0), green);   // the line runs under the front square
    EXPECT_EQ(world.pixel(3.5f, 0), blue); // and over the back one
    // The line ends at x = 4 and reaches only half a unit up, so the back square, which spans x 1
    // to 5, is bare here.
    EXPECT_EQ(world.pixel(4.5f, 1), red);
    EXPECT_EQ(world.pixel(-9, 4), (Color32{255, 255, 255, 255}));
}

TEST(WorldDrawing, ChangesAfterAFrameShowInTheNext) {
    SpriteRenderer *back = nullptr, *front = nullptr;
    World world([&](Scene& scene) {
        back = &square(scene, "Back", {0, 0, 0}, 4, {1, 0, 0, 1});
        front = &square(scene, "Front", {1, 0, 0}, 4, {0, 1, 0, 1});
    });
    // Both squares have the same sorting order and overlap from x = -1 to 2; the one made later is
    // on top until the order is changed.
    EXPECT_EQ(world.pixel(0, 0), green);
    back->setSortingOrder(1);
    world.redraw();
    EXPECT_EQ(world.pixel(0, 0), red);
    back->setEnabled(false);
    world.redraw();
    EXPECT_EQ(world.pixel(0, 0), green);
    // Hides the front square through its object instead of its component, while the back one
    // returns.
    front->sceneObject().setActive(false);
    back->setEnabled(true);
    world.redraw();
    // x = 2.5 lay inside the front square alone, which reached from -1 to 3, so nothing may be
    // left there.
    EXPECT_EQ(world.pixel(2.5f, 0), world.background());
    EXPECT_EQ(world.pixel(0, 0), red);
    back->transform().setPosition({6, 0, 0});
    world.redraw();
    // The square now covers x 4 to 8, and its old place must be empty as well as its new one
    // filled.
    EXPECT_EQ(world.pixel(0, 0), world.background());
    EXPECT_EQ(world.pixel(6, 0), red);
}

TEST(WorldDrawing, LineColourRunsFromStartToEndAndItsWidthTapers) {
    World world([](Scene& scene) {
        // The inner points are unevenly spaced, so the colour has to follow the length and not the
        // point count.
        LineRenderer& fading = line(scene, {{-8, 2, 0}, {-4, 2, 0}, {4, 2, 0}, {8, 2, 0}}, 1, {1, 0, 0, 1});
        fading.setEndColor({0, 0, 1, 1});
        LineRenderer& taper = line(scene, {{-8, -2, 0}, {0, -2, 0}, {8, -2, 0}}, 2, {0, 1, 0, 1});
        taper.setEndWidth(0.2f);
    });
    Color32 start = world.pixel(-7, 2), end = world.pixel(7, 2);
    // x = -7 is 1/16 along the line, where the mix is about 239 red and 16 blue; x = 7 mirrors it.
    // The limits leave room for rounding.
    EXPECT_GT(start.r, 200);
    EXPECT_LT(start.b, 60);
    EXPECT_GT(end.b, 200);
    EXPECT_LT(end.r, 60);
    // The width falls from 2 to 0.2 over 16 units. At x = -6 it is 1.775, reaching 0.89 from the
    // centre line, so 0.6 away is green; at x = 6 it is 0.425, reaching 0.21, so the same offset
    // is bare.
    EXPECT_EQ(world.pixel(-6, -2.6f), green);             // wide near the start
    EXPECT_EQ(world.pixel(6, -2.6f), world.background()); // thin near the end
    EXPECT_EQ(world.pixel(6, -2), green);
}

TEST(WorldDrawing, ALocalSpaceLineMovesWithItsObject) {
    World world([](Scene& scene) {
        LineRenderer& local = line(scene, {{0, 0, 0}, {2, 0, 0}}, 1, {0, 0, 1, 1});
        // From here on the points count from the object, so the line runs from (-6, 3) to (-4, 3).
        local.setUseWorldSpace(false);
        local.transform().setPosition({-6, 3, 0});
    });
    EXPECT_EQ(world.pixel(-5, 3), blue);
    // Here the line would show if its points were still taken as world positions.
    EXPECT_EQ(world.pixel(1, 0), world.background());
}

TEST(WorldDrawing, APictureSpriteHasItsNaturalSizeOverPixelsPerUnitAndFlips) {
    test::TemporaryFolder folder;
    {
        Surface halves(4, 2); // red on the left, blue on the right
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                halves.setPixel(x, y, x < 2 ? red : blue);
        halves.savePng(folder.path() / "halves.png");
    }
    // Declared before the picture and the worlds, so it is still up when they are released,
    // although each World also starts and ends a runtime of its own.
    SdlRuntime sdl(false);
    PicturePtr picture = Picture::load(folder.path() / "halves.png");
    for (bool flip : {false, true}) {
        World world([&](Scene& scene) {
            SpriteRenderer& sprite = square(scene, "Picture", {0, 0, 0}, 1, Color::white());
            sprite.setPicture(picture);
            sprite.setPixelsPerUnit(0.5f); // 4 x 2 pixels: 8 x 4 units
            sprite.setFlipX(flip);
            // Checked during the build: the size is known before any frame has been drawn.
            EXPECT_FLOAT_EQ(sprite.size().x, 8);
        });
        // Flipping swaps the two colours about the sprite's centre.
        EXPECT_EQ(world.pixel(-3, 1), flip ? blue : red) << flip;
        EXPECT_EQ(world.pixel(3, -1), flip ? red : blue) << flip;
        // Half the size is 4 by 2 units, so this point and the next lie half a unit outside;
        // flipping must not move the edges.
        EXPECT_EQ(world.pixel(-4.5f, 0), world.background()) << flip;
        EXPECT_EQ(world.pixel(0, 2.5f), world.background()) << flip;
    }
}

// A soft gradient rasterised at an eighth of its drawn size looks the same, for a
// small part of the texture memory.
TEST(WorldDrawing, ASpriteWithARasterScaleIsRasterisedSmallerAndStretched) {
    SdlRuntime sdl(false);
    PicturePtr glow = Picture::asset("juegos/albor.svg");
    // Returns the world on the heap so that both versions stay alive together, and their texture
    // memory and pixels can be compared.
    auto drawn = [&](float scale) {
        auto world = std::make_unique<World>([&](Scene& scene) {
            SpriteRenderer& sprite = square(scene, "Glow", {0, 0, 0}, 1, Color::white());
            sprite.setPicture(glow);
            // Dividing the natural width by 18 makes the sprite 18 units wide, whatever size the
            // picture has.
            sprite.setPixelsPerUnit(glow->naturalSize().x / 18); // 180 pixels wide
            sprite.setRasterScale(scale);
        });
        return world;
    };
    std::unique_ptr<World> whole = drawn(1), eighth = drawn(1.0f / 8);
    // An eighth on each axis is 1/64 of the pixels. The test asks for less than 1/16, which leaves
    // room for rounding and other textures.
    EXPECT_LT(eighth->renderer().textureBytes() * 16, whole->renderer().textureBytes());
    for (Vec2 at : {Vec2{0, -2}, Vec2{-5, -3}, Vec2{6, 0}}) {
        Color32 a = whole->pixel(at.x, at.y), b = eighth->pixel(at.x, at.y);
        // The summed difference of three channels may reach 24 out of 765, since a stretched
        // gradient is close to the full one but not identical.
        EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 24) << at.x << "," << at.y;
    }
}

TEST(WorldDrawing, WithoutACameraTheFrameKeepsTheRenderersOwnBackgroundAndNoWorld) {
    SdlRuntime sdl(false);
    test::TestEngine test;
    addStandardSystems(test.engine());
    HeadlessHost host(test.engine(), 200, 100);
    // Set to a colour that differs from the square's, to tell which of the two reaches the
    // picture.
    host.sceneRenderer().setBackground({0, 1, 0, 1});
    test.start("A", [&](Scene& scene) { square(scene, "Red", {0, 0, 0}, 4, {1, 0, 0, 1}); });
    host.frame();
    Surface shot = host.render();
    // The centre lies inside the 4 unit square and would be red if the world were drawn without a
    // camera.
    EXPECT_EQ(shot.pixel(100, 50), green);
}
