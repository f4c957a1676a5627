/*
 * Checks the interface from its measures to its pixels: the canvas scale, the placing of
 * rectangles, the routing of pointer events and the drawn picture. The routing tests share a small
 * board whose buttons report to a counter and whose panel records what reaches it. The drawing
 * tests build a scene, run a frame on a headless host and then read single pixels of the rendered
 * surface; a change to the scene is followed by another frame before the next render. Positions
 * are in canvas units, while the pixels checked are half as large in number and counted from the
 * top left.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/RectTransform.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlRuntime.h"
#include "platform/render/Picture.h"
#include "platform/render/Surface.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceScaler.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace perico;

// The two ratios, width and height over the reference, are blended by their logarithms. For 1920 x
// 720 they are 1.5 and 1, so a match of 0.5 gives the square root of 1.5, about 1.225, and not the
// plain average 1.25.
TEST(InterfaceScaler, ScaleBlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    const Vec2 reference{1280, 720};
    const Case cases[] = {
        {{1280, 720}, 0.0f, 1.0f},
        {{2560, 1440}, 0.5f, 2.0f},
        {{1920, 720}, 0.0f, 1.5f},
        {{1920, 720}, 1.0f, 1.0f},
        {{1920, 720}, 0.5f, std::sqrt(1.5f)},
        {{2400, 1080}, 0.0f, 1.875f},
        {{1024, 768}, 1.0f, 768.0f / 720.0f},
        // Out of range is held to 0..1; no number follows the width.
        {{1920, 720}, 7.0f, 1.0f},
        {{1920, 720}, -3.0f, 1.5f},
        {{1920, 720}, NAN, 1.5f},
        {{1920, 720}, INFINITY, 1.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(InterfaceScaler::scaleFor(c.screen, reference, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " at " << c.match;
}

TEST(InterfaceScaler, CanvasMeasuresScreenOverScaleAndAWideScreenStaysTallEnough) {
    test::TestEngine test;
    test.engine().setScreenSize({2400, 1080}); // a 20:9 phone
    SceneObject* canvas = nullptr;
    test.start("A", [&](Scene& scene) { canvas = &test::makeCanvas(scene); });
    test.frames(1);
    // The scale is 2400 / 1280 = 1.875, which leaves 1080 / 1.875 = 576 units of height.
    EXPECT_NEAR(canvas->rect().size().x, 1280, 1e-3);
    EXPECT_NEAR(canvas->rect().size().y, 576, 1e-3);
    // Every 16:9 screen gives at least 462 units of height at match 0.
    test.engine().setScreenSize({1920, 1080});
    // No frame runs between these changes and the reads, so size() must already reflect the new
    // screen and match.
    canvas->getComponent<InterfaceScaler>()->setMatchWidthOrHeight(0);
    EXPECT_GE(canvas->rect().size().y, 462);
    canvas->getComponent<InterfaceScaler>()->setMatchWidthOrHeight(1);
    EXPECT_NEAR(canvas->rect().size().y, 720, 1e-3);
}

TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectangle) {
    test::TestEngine test;
    SceneObject* child = nullptr;
    test.start("A", [&](Scene& scene) {
        SceneObject& canvas = test::makeCanvas(scene);
        child = &scene.createInterfaceObject("Stretch", &canvas);
        // The anchors cover the full width and the lower half of the canvas, 1280 x 360. The size
        // delta takes 20 off the width and the pivot at the lower left puts that corner at x 10,
        // so the rectangle runs from 10 to 1270.
        child->rect().setAnchors({0, 0}, {1, 0.5f});
        child->rect().setSizeDelta({-20, 0});
        child->rect().setPivot({0, 0});
        child->rect().setAnchoredPosition({10, 0});
    });
    // Corner 0 is the lower left and corner 2 the upper right.
    Vec2 corners[4];
    child->rect().worldCorners(corners);
    EXPECT_NEAR(corners[0].x, 10, 1e-3);
    EXPECT_NEAR(corners[0].y, 0, 1e-3);
    EXPECT_NEAR(corners[2].x, 1270, 1e-3);
    EXPECT_NEAR(corners[2].y, 360, 1e-3);
    // Sets the size itself, whatever the anchors stretch to; setSizeDelta above was relative to
    // them.
    child->rect().setSize({100, 50});
    EXPECT_NEAR(child->rect().size().x, 100, 1e-3);
    // The pivot and the lower anchor both sit at the canvas's lower left corner, so the world
    // position and the anchored position are the same numbers here.
    child->transform().setPosition({640, 360, 0});
    EXPECT_NEAR(child->rect().anchoredPosition().x, 640, 1e-3);
    EXPECT_NEAR(child->rect().anchoredPosition().y, 360, 1e-3);
}

namespace {

class ClickCounter : public Behaviour {
  public:
    void Count() { ++clicks; }
    int clicks = 0;
};

// Takes only drags: a pointer down on a child climbs past it to here.
class DragCatcher : public Behaviour, public PointerHandler {
  public:
    // Says yes to Down and Up alone. A click that no button takes therefore leaves no entry in the
    // list.
    bool handlesPointer(PointerEventType type) const override {
        return type == PointerEventType::Down || type == PointerEventType::Up;
    }
    void onPointer(PointerEventType type, const PointerEvent&) override { seen.push_back(type); }
    std::vector<PointerEventType> seen;
};

// A panel of 1000 x 600 in the middle of the canvas with two buttons of 200 x 100 on it, A on the
// left and B on the right. The pointers do not own anything: they refer to objects of the running
// scene and are valid while `test` lives.
struct Board {
    test::TestEngine test;
    Button* a = nullptr;
    Button* b = nullptr;
    ClickCounter* counter = nullptr;
    DragCatcher* catcher = nullptr;
    UiSystem* ui = nullptr;

    Board() {
        ui = test.engine().system<UiSystem>();
        test.start("A", [&](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            Image& panel = test::makeImage(scene, canvas, "Panel", {0, 0}, {1000, 600});
            catcher = &panel.sceneObject().addComponent<DragCatcher>();
            counter = &canvas.addComponent<ClickCounter>();
            // The tuples carry the addresses of the fields a and b, so the loop fills both while
            // it builds the buttons. Both report to the same counter, which cannot tell them
            // apart.
            for (auto [button, name, x] : {std::tuple{&a, "A", -200.0f}, std::tuple{&b, "B", 200.0f}}) {
                Image& image = test::makeImage(scene, panel.sceneObject(), name, {x, 0}, {200, 100});
                *button = &image.sceneObject().addComponent<Button>();
                (*button)->addListener(Ref<ClickCounter>(*counter), &ClickCounter::Count);
            }
            // A label on top of B that takes no touches must not hide it.
            test::makeImage(scene, panel.sceneObject(), "Label", {200, 0}, {200, 100})
                .setRaycastTarget(false);
        });
    }
    // Runs a frame after each event, so the press and the release fall in different frames.
    void press(Vec2 down, Vec2 up) {
        ui->pointerDown(1, down);
        test.frames(1);
        ui->pointerUp(1, up);
        test.frames(1);
    }
};

// Canvas positions from the lower left: A stands 200 left of the centre, 640 - 200 = 440. The
// blank point is still on the panel, which reaches from y 60 to 660, but above both buttons.
const Vec2 centreA{440, 360}, centreB{840, 360}, blank{640, 600};

} // namespace

TEST(PointerRouting, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
    struct Case {
        const char* what;
        Vec2 down, up;
        bool interactable;
        int clicks;
    };
    const Case cases[] = {
        {"press and release on A", centreA, centreA, true, 1},
        {"press on A, release on B", centreA, centreB, true, 0},
        {"press on blank, release on A", blank, centreA, true, 0},
        {"A not interactable", centreA, centreA, false, 0},
        {"through a label that takes no touches", centreB, centreB, true, 1},
    };
    for (const Case& c : cases) {
        // A new board for each case, so that clicks and pressed states do not carry over.
        Board board;
        board.a->setInteractable(c.interactable);
        board.press(c.down, c.up);
        EXPECT_EQ(board.counter->clicks, c.clicks) << c.what;
    }
}

TEST(PointerRouting, EventsClimbToTheNearestHandlerAndUpComesBeforeClick) {
    Board board;
    board.b->setEnabled(false); // a switched-off button takes no events: they go to the panel
    board.press(centreB, centreB);
    EXPECT_EQ(board.counter->clicks, 0);
    // The list is compared whole: the panel gets the press and the release once each, in that
    // order.
    EXPECT_EQ(board.catcher->seen, (std::vector{PointerEventType::Down, PointerEventType::Up}));

    std::vector<std::string> order;
    // A second listener of another kind on the same button; the counter must still be told as
    // well.
    board.a->addListener([&] { order.push_back("click"); });
    board.catcher->seen.clear();
    // Press and release arrive before any frame has run, as with a very quick tap, and must still
    // make one click.
    board.ui->pointerDown(1, centreA);
    board.ui->pointerUp(1, centreA);
    board.test.frames(1);
    EXPECT_TRUE(board.catcher->seen.empty()); // the button took down and up itself
    EXPECT_EQ(board.counter->clicks, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"click"}));
    EXPECT_FALSE(board.a->isPressed());
}

TEST(PointerRouting, TopmostWidgetTakesTheTouchAndInactiveOnesAreSkipped) {
    Board board;
    EXPECT_EQ(board.ui->raycast(centreA)->name(), "A");
    board.a->sceneObject().setActive(false);
    // Once A is inactive, the same point falls through to the panel behind it.
    EXPECT_EQ(board.ui->raycast(centreA)->name(), "Panel");
    // The panel starts at x 140 and y 60, so this corner has no widget that takes touches.
    EXPECT_EQ(board.ui->raycast({5, 5}), nullptr);
}

TEST(HeadlessDrawing, PicturePixelsHaveTheWidgetColours) {
    // Declared first so that it is destroyed last, after the engine and the host that are built on
    // top of it.
    SdlRuntime sdl(false);
    test::TestEngine test;
    // Half the 1280 x 720 of the canvas, so one pixel covers two units.
    HeadlessHost host(test.engine(), 640, 360);
    test.start("A", [&](Scene& scene) {
        SceneObject& canvas = test::makeCanvas(scene);
        test::makeImage(scene, canvas, "Red", {-320, 0}, {640, 720}, {1, 0, 0, 1});
        test::makeImage(scene, canvas, "Blue", {320, 0}, {640, 720}, {0, 0, 1, 1});
        Image& half = test::makeImage(scene, canvas, "Bar", {0, 200}, {400, 100}, {0, 1, 0, 1});
        half.setFillMethod(Image::FillMethod::Horizontal);
        half.setFillAmount(0.5f);
    });
    host.frame();
    Surface shot = host.render();
    ASSERT_EQ(shot.width(), 640);
    ASSERT_EQ(shot.height(), 360);
    EXPECT_EQ(shot.pixel(100, 300), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot.pixel(540, 300), (Color32{0, 0, 255, 255}));
    // The bar spans x 220..420 at y 55..105 (top-left origin); only its left half is filled.
    EXPECT_EQ(shot.pixel(250, 80), (Color32{0, 255, 0, 255}));
    // This point is in the unfilled right half of the bar, so the blue image behind it shows.
    EXPECT_EQ(shot.pixel(400, 80), (Color32{0, 0, 255, 255}));
}

TEST(HeadlessDrawing, CanvasOrderAndMasksChangedAfterAFrameShowInTheNext) {
    SdlRuntime sdl(false);
    test::TestEngine test;
    HeadlessHost host(test.engine(), 640, 360);
    SceneObject *under = nullptr, *view = nullptr;
    test.start("A", [&](Scene& scene) {
        under = &test::makeCanvas(scene);
        test::makeImage(scene, *under, "Red", {0, 0}, {1280, 720}, {1, 0, 0, 1});
        // Made after the other canvas with no sorting order set, so it is expected on top at
        // first.
        SceneObject& over = test::makeCanvas(scene);
        // On the picture this is a square from x 110 to 210 and y 130 to 230. The green content is
        // far wider, so only the mask keeps it from x 400.
        view = &test::makeImage(scene, over, "View", {-320, 0}, {200, 200}, {0, 0, 1, 1}).sceneObject();
        view->addComponent<RectMask>();
        test::makeImage(scene, *view, "Content", {0, 0}, {1280, 100}, {0, 1, 0, 1});
    });
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255};
    host.frame();
    Surface shot = host.render();
    EXPECT_EQ(shot.pixel(160, 180), green); // inside the view
    EXPECT_EQ(shot.pixel(400, 180), red);   // the content is clipped
    // Moves the view 640 units, which is 320 pixels. The content is its child, so it and the
    // clipped area move together and green shows at 480 instead of 160.
    view->rect().setAnchoredPosition({320, 0});
    host.frame();
    shot = host.render();
    EXPECT_EQ(shot.pixel(160, 180), red);
    EXPECT_EQ(shot.pixel(480, 180), green);
    // Raises the red canvas above the other, and its full-screen image then covers the green.
    under->getComponent<Canvas>()->setSortingOrder(1);
    host.frame();
    shot = host.render();
    EXPECT_EQ(shot.pixel(480, 180), red);
}

TEST(HeadlessDrawing, PicturesKeepingTheirAspectStayInsideTheirRectangle) {
    SdlRuntime sdl(false);
    test::TestEngine test;
    HeadlessHost host(test.engine(), 640, 360);
    test.start("A", [&](Scene& scene) {
        SceneObject& canvas = test::makeCanvas(scene);
        test::makeImage(scene, canvas, "Fondo", {0, 0}, {1280, 720}, {0, 0, 0, 1});
        // One rectangle is much wider than it is tall and the other the reverse, so the picture is
        // limited by the height in one and by the width in the other.
        for (Vec2 size : {Vec2{660, 180}, Vec2{180, 600}}) {
            Image& image =
                test::makeImage(scene, canvas, "Boton", {size.x > size.y ? -200.0f : 400.0f, 0}, size);
            image.setPicture(Picture::asset("botones/boton.svg"));
            image.setPreserveAspect(true);
        }
    });
    host.frame();
    Surface shot = host.render();
    // Nothing drawn outside the two rectangles (pixel space: x 55..385, y 135..225 and x 475..565,
    // y 30..330).
    auto inside = [](int x, int y) {
        return (x >= 55 && x <= 385 && y >= 135 && y <= 225) || (x >= 475 && x <= 565 && y >= 30 && y <= 330);
    };
    int outside = 0, drawn = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            // The background is pure black, so any other colour counts as drawn.
            bool lit = shot.pixel(x, y) != Color32{0, 0, 0, 255};
            outside += lit && !inside(x, y);
            drawn += lit && inside(x, y);
        }
    EXPECT_EQ(outside, 0);
    // Without this, a picture that was never drawn would pass the check above with nothing
    // outside.
    EXPECT_GT(drawn, 1000);
}
