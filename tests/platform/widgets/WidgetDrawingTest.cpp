/*
 * Draws small interface scenes without a window and reads back single pixels, to check slider
 * fills, image fills and masks. A Drawn object does its whole work in its constructor: it builds
 * the scene, runs one frame and keeps the rendered picture, which the tests then sample around the
 * screen's centre. The last test skips drawing and asks RectMask directly for the clip rectangle
 * and for what shows at a point.
 */
#include "platform/core/RectTransform.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "platform/render/Surface.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Slider.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

using namespace perico;

namespace {

const Color32 red{255, 0, 0, 255};

// Draws a scene on a 640 x 360 screen whose interface units are its pixels. The
// scene's builder places things relative to the screen's centre, y up; `pixel`
// reads back with y up too.
class Drawn {
  public:
    explicit Drawn(const std::function<void(Scene&, SceneObject&)>& build) {
        addStandardSystems(test_.engine());
        host_ = std::make_unique<HeadlessHost>(test_.engine(), 640, 360);
        test_.start("A", [&](Scene& scene) { build(scene, test::makeCanvas(scene, {640, 360})); });
        // The picture is taken once, after a frame has run on the built scene; later changes to
        // the scene would not show in `shot_`.
        host_->frame();
        shot_ = host_->render();
    }
    Color32 pixel(float x, float y) const {
        // The picture's rows run downwards, so y is subtracted: (90, 100) reads column 410, row
        // 80.
        return shot_.pixel(static_cast<int>(320 + x), static_cast<int>(180 - y));
    }
    // Samples a pixel near the picture's corner, so a scene must leave that corner uncovered for
    // comparisons with it to mean anything.
    Color32 background() const { return shot_.pixel(1, 1); }

  private:
    // Members are destroyed in reverse order: the host goes before the engine it was built on, and
    // SDL shuts down last.
    SdlRuntime sdl_{false};
    test::TestEngine test_;
    std::unique_ptr<HeadlessHost> host_;
    Surface shot_;
};

} // namespace

TEST(WidgetDrawing, SliderFillFromTheRightCoversOnlyTheRightPart) {
    Drawn drawn([](Scene& scene, SceneObject& canvas) {
        Image& back = test::makeImage(scene, canvas, "Slider", {0, 0}, {200, 40}, {0, 0, 1, 1});
        Slider& slider = back.sceneObject().addComponent<Slider>();
        // The fill image has no size of its own; the slider has to give it its extent from the
        // value and direction.
        Image& fill = test::makeImage(scene, back.sceneObject(), "Fill", {0, 0}, {0, 0});
        slider.setFill(fill.sceneObject());
        slider.setDirection(Slider::Direction::RightToLeft);
        slider.setValue(0.25f);
        slider.fillImage()->setColor({1, 0, 0, 1}); // the editor colours the fill while recording
    });
    // The bar runs from x = -100 to 100. A quarter of its 200 units, counted from the right, is 50
    // to 100, so 90 is filled while 40 and -90 still show the blue back.
    EXPECT_EQ(drawn.pixel(90, 0), red);
    EXPECT_EQ(drawn.pixel(40, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(drawn.pixel(-90, 0), (Color32{0, 0, 255, 255}));
}

TEST(WidgetDrawing, ImageFillsHorizontallyFromTheRightAndRadiallyFromTheTop) {
    Drawn drawn([](Scene& scene, SceneObject& canvas) {
        Image& bar = test::makeImage(scene, canvas, "Bar", {0, 100}, {200, 40}, {1, 0, 0, 1});
        bar.setFillMethod(Image::FillMethod::Horizontal);
        bar.setFillOrigin(Image::FillOrigin::Right);
        bar.setFillAmount(0.25f);
        Image& pie = test::makeImage(scene, canvas, "Pie", {0, -80}, {100, 100}, {1, 0, 0, 1});
        pie.setFillMethod(Image::FillMethod::Radial360);
        pie.setFillAmount(0.25f);
    });
    // The same split as for the slider, but with nothing behind the bar: the unfilled part from
    // -100 to 50 shows the background.
    EXPECT_EQ(drawn.pixel(90, 100), red);
    EXPECT_EQ(drawn.pixel(40, 100), drawn.background());
    EXPECT_EQ(drawn.pixel(-90, 100), drawn.background());
    // A quarter, clockwise from the top: the upper right quarter only.
    EXPECT_EQ(drawn.pixel(25, -55), red);
    // The pie's centre is (0, -80), so this point is 45 right and 45 up, about 64 from the centre
    // and beyond a circle of radius 50. It is red because the wedge is cut from the square image,
    // not from a disc.
    EXPECT_EQ(drawn.pixel(45, -35), red);
    EXPECT_EQ(drawn.pixel(-25, -55), drawn.background());
    EXPECT_EQ(drawn.pixel(25, -105), drawn.background());
}

TEST(WidgetDrawing, MaskedContentShowsOnlyInsideTheMask) {
    Drawn drawn([](Scene& scene, SceneObject& canvas) {
        SceneObject& view = scene.createInterfaceObject("View", &canvas);
        view.rect().setSizeDelta({100, 100});
        view.addComponent<RectMask>();
        // The image hangs two levels below the mask, with a plain object between, so the mask must
        // reach further than its direct children.
        SceneObject& content = scene.createInterfaceObject("Content", &view);
        test::makeImage(scene, content, "Wide", {0, 0}, {300, 50}, {1, 0, 0, 1});
        // Outside any mask, a sibling of the view draws in full.
        test::makeImage(scene, canvas, "Free", {0, 120}, {300, 20}, {1, 0, 0, 1});
    });
    EXPECT_EQ(drawn.pixel(0, 0), red);
    EXPECT_EQ(drawn.pixel(45, 0), red);
    // The image spans -150 to 150 and the mask -50 to 50, so without clipping both 80 and -80
    // would be red.
    EXPECT_EQ(drawn.pixel(-80, 0), drawn.background());
    EXPECT_EQ(drawn.pixel(80, 0), drawn.background());
    EXPECT_EQ(drawn.pixel(140, 120), red);
}

TEST(RectMask, ClipIsTheOverlapOfEveryMaskAboveAndASwitchedOffMaskClipsNothing) {
    test::TestEngine test;
    test.engine().setScreenSize({640, 360});
    SceneObject* inner = nullptr;
    RectMask* outerMask = nullptr;
    RectMask* innerMask = nullptr;
    test.start("A", [&](Scene& scene) {
        SceneObject& canvas = test::makeCanvas(scene, {640, 360});
        SceneObject& outer = scene.createInterfaceObject("Outer", &canvas);
        outer.rect().setSizeDelta({200, 100}); // x 220..420, y 130..230
        outerMask = &outer.addComponent<RectMask>();
        inner = &scene.createInterfaceObject("Inner", &outer);
        inner->rect().setSizeDelta({100, 200});
        inner->rect().setAnchoredPosition({100, 0}); // x 370..470, y 80..280
        innerMask = &inner->addComponent<RectMask>();
    });
    SceneObject& leaf = test.engine().activeScene().createInterfaceObject("Leaf", inner);
    std::optional<Rect> clip = RectMask::clipFor(leaf);
    ASSERT_TRUE(clip);
    // The overlap runs from the inner mask's left edge, 370, to the outer one's right edge, 420,
    // and takes its height from the outer mask, 130 to 230.
    EXPECT_FLOAT_EQ(clip->x, 370);
    EXPECT_FLOAT_EQ(clip->width, 50);
    EXPECT_FLOAT_EQ(clip->y, 130);
    EXPECT_FLOAT_EQ(clip->height, 100);
    EXPECT_TRUE(RectMask::showsAt(leaf, {400, 200}));
    // This point lies inside the inner mask but right of the outer one's edge at 420; one mask
    // that excludes it is enough to hide it.
    EXPECT_FALSE(RectMask::showsAt(leaf, {450, 200}));
    innerMask->setEnabled(false);
    outerMask->setEnabled(false);
    // With both masks off the result is empty, meaning no clip at all, which differs from a clip
    // rectangle of zero size.
    EXPECT_FALSE(RectMask::clipFor(leaf));
}
