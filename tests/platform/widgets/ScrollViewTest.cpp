/*
 * Drives a scroll view and its scrollbar with simulated finger and wheel input and checks where
 * the content comes to rest. The tests of horizontal scrolling build a Strip, whose constructor
 * lays a wide row of buttons under a narrower view and runs a frame. A PointerDriver or a direct
 * wheel call then feeds the UiSystem of that same engine, and the outcome is read from the
 * content's anchored position. The vertical view and the bare scrollbars get small scenes of their
 * own.
 */
#include "platform/ui/ScrollView.h"
#include "platform/core/Behaviour.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/widgets/PointerDriver.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace perico;

namespace {

// A behaviour beside the scroll view on its object, as the stepped menus are.
class MenuRecorder : public Behaviour, public PointerHandler {
  public:
    // Presses and clicks are left out, so the recorder claims only the drag and wheel events that
    // the scroll view beside it also acts on.
    bool handlesPointer(PointerEventType type) const override {
        return type == PointerEventType::DragStart || type == PointerEventType::Drag ||
               type == PointerEventType::DragEnd || type == PointerEventType::Scroll;
    }
    void onPointer(PointerEventType type, const PointerEvent&) override {
        // A run of one type is kept as a single entry, so the expected list does not depend on how
        // many steps a drag takes: ten moves still leave one Drag.
        if (seen.empty() || seen.back() != type) seen.push_back(type);
    }
    std::vector<PointerEventType> seen;
};

// A 400 x 200 view in the middle of a 1280 x 720 screen (x 440..840, y 260..460)
// on a strip of 1200 x 200 whose left end starts at the view's left end. The strip
// holds six buttons 200 units apart; button i is centred at x 540 + 200 i, so the
// first two are in view.
struct Strip {
    // The pointers below reach into the scene this engine runs, so they serve only while it lives.
    test::TestEngine test;
    UiSystem* ui = nullptr;
    ScrollView* view = nullptr;
    MenuRecorder* menu = nullptr;
    RectTransform* content = nullptr;
    Scrollbar* bar = nullptr;
    std::vector<int> clicks;

    Strip() {
        ui = test.engine().system<UiSystem>();
        test.start("A", [&](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            SceneObject& viewObject =
                test::makeImage(scene, canvas, "View", {0, 0}, {400, 200}).sceneObject();
            viewObject.addComponent<RectMask>();
            view = &viewObject.addComponent<ScrollView>();
            menu = &viewObject.addComponent<MenuRecorder>();
            SceneObject& strip = scene.createInterfaceObject("Content", &viewObject);
            content = &strip.rect();
            // With anchor and pivot both at the left edge, the anchored x is the gap between the
            // view's left end and the strip's: 0 at the start, negative once scrolled.
            content->setAnchors({0, 0.5f}, {0, 0.5f});
            content->setPivot({0, 0.5f});
            content->setSizeDelta({1200, 200});
            for (int i = 0; i < 6; ++i) {
                // Items are placed from the strip's centre, which starts at screen x 1040, so item
                // 0 at -500 lands at 540.
                Image& item = test::makeImage(scene, strip, "Item (" + std::to_string(i) + ")",
                                              {-500.0f + 200.0f * static_cast<float>(i), 0}, {180, 180});
                // The listener keeps this, so a Strip must stay where it was built; the index is
                // copied because the loop variable is gone by the time a click comes.
                item.sceneObject().addComponent<Button>().addListener([this, i] { clicks.push_back(i); });
            }
            view->setContent(strip);
            view->setVertical(false);
            // Without inertia a released drag stays exactly where the finger left it, so positions
            // can be compared at once. The inertia test turns it back on.
            view->setInertia(false);
            view->setMovement(ScrollView::Movement::Clamped);

            SceneObject& barObject =
                test::makeImage(scene, canvas, "Bar", {0, -150}, {400, 20}).sceneObject();
            bar = &barObject.addComponent<Scrollbar>();
            // The handle has no size of its own, so its extent comes wholly from the anchors the
            // scrollbar gives it.
            SceneObject& handle = test::makeImage(scene, barObject, "Handle", {0, 0}, {0, 0}).sceneObject();
            bar->setHandle(handle);
            view->setHorizontalScrollbar(*bar);
        });
        test.frames(1);
    }

    // Runs from 0 at the left end to -800 at the right, the view's 400 less the strip's 1200.
    float x() const { return content->anchoredPosition().x; }
    // The screen point of button i while the content is at 0. Once it has scrolled, another button
    // may lie there: at x -200 the point of item 0 is over button 1.
    static Vec2 item(int i) { return {540.0f + 200.0f * static_cast<float>(i), 360}; }
};

} // namespace

TEST(ScrollView, ADragThatStartsOnAButtonMovesTheContentAndTheButtonGetsNoClick) {
    Strip strip;
    test::PointerDriver finger(strip.test, *strip.ui);
    finger.tap(Strip::item(1));
    EXPECT_EQ(strip.clicks, (std::vector<int>{1})); // a plain tap still clicks

    finger.press(Strip::item(1));
    // Ten moves of 15 units each take the finger from x 740 to 590.
    finger.moveTo(Strip::item(1) - Vec2{150, 0}, 10);
    EXPECT_FLOAT_EQ(strip.x(), -150); // the whole way, threshold included
    // The target is measured from the press point, not from the last position, so the content
    // comes back 50 units to -100.
    finger.moveTo(Strip::item(1) - Vec2{100, -30}, 5);
    EXPECT_FLOAT_EQ(strip.x(), -100); // horizontal only: the vertical part is ignored
    EXPECT_FLOAT_EQ(strip.content->anchoredPosition().y, 0);
    finger.release();
    // Content and finger have both gone 100 to the left, so the release is over the very button
    // that was pressed. The count still shows only the earlier tap, so it is the drag that cancels
    // the click.
    EXPECT_EQ(strip.clicks, (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(strip.x(), -100);
}

TEST(ScrollView, DragEventsReachTheOtherHandlersOfTheViewsObjectAndASwitchedOffViewStaysPut) {
    struct Case {
        bool viewOn;
        float x;
    };
    // Dragged 200 to the left, then a wheel turn up brings back 20 (the default sensitivity).
    for (const Case& c : {Case{true, -180}, Case{false, 0}}) {
        Strip strip;
        strip.view->setEnabled(c.viewOn);
        test::PointerDriver finger(strip.test, *strip.ui);
        // The finger goes from x 740 to 540, a move of -200 that stays between the ends and is not
        // clamped.
        finger.drag(Strip::item(1), Strip::item(0));
        strip.ui->scroll(Strip::item(0), {0, 1});
        strip.test.frames(1);
        EXPECT_FLOAT_EQ(strip.x(), c.x) << "view on: " << c.viewOn;
        EXPECT_TRUE(strip.clicks.empty());
        // The list is the same in both cases: the view neither keeps events from its neighbour
        // while on nor blocks them while off.
        EXPECT_EQ(strip.menu->seen, (std::vector{PointerEventType::DragStart, PointerEventType::Drag,
                                                 PointerEventType::DragEnd, PointerEventType::Scroll}))
            << "view on: " << c.viewOn;
    }
}

TEST(ScrollView, MovementKeepsTheContentInsideItsEndsAsChosen) {
    struct Case {
        ScrollView::Movement movement;
        float dragBy;
        float whileHeld, afterRelease;
    };
    // Past an end the content follows ever more slowly: a pull of p beyond it shows as p * 400 /
    // (400 + p), which stays below the view's width. A pull of 150 shows about 109.1.
    const float elasticPast = 150.0f * 400 / (400 + 150);
    // Dragging by -1000 goes 200 beyond the right end at -800, and those 200 show as about 133.3,
    // giving about -933.3.
    const float elasticBeyond = -800 - 200.0f * 400 / (400 + 200);
    // The last row stays between the ends, where an elastic view follows the finger one to one and
    // has nothing to spring back from.
    const Case cases[] = {
        {ScrollView::Movement::Clamped, 150, 0, 0},
        {ScrollView::Movement::Elastic, 150, elasticPast, 0},
        {ScrollView::Movement::Unrestricted, 150, 150, 150},
        {ScrollView::Movement::Clamped, -1000, -800, -800},
        {ScrollView::Movement::Elastic, -1000, elasticBeyond, -800},
        {ScrollView::Movement::Elastic, -300, -300, -300},
    };
    for (const Case& c : cases) {
        Strip strip;
        strip.view->setMovement(c.movement);
        test::PointerDriver finger(strip.test, *strip.ui);
        finger.press(Strip::item(0));
        finger.moveTo(Strip::item(0) + Vec2{c.dragBy, 0});
        EXPECT_NEAR(strip.x(), c.whileHeld, 1e-3) << static_cast<int>(c.movement) << " by " << c.dragBy;
        finger.release();
        // A second is enough for the elastic view to settle within a thousandth of its end. The
        // other modes must not drift in that time.
        strip.test.seconds(1);
        EXPECT_NEAR(strip.x(), c.afterRelease, 1e-3) << static_cast<int>(c.movement) << " by " << c.dragBy;
    }
}

TEST(ScrollView, InertiaGlidesOnAfterAFlickUntilCodeMovesTheContent) {
    Strip strip;
    // With no ends to meet, only the glide itself or a move from code can stop the content.
    strip.view->setMovement(ScrollView::Movement::Unrestricted);
    strip.view->setInertia(true);
    test::PointerDriver finger(strip.test, *strip.ui);
    finger.press(Strip::item(1));
    // Six steps of 20 units, one a frame, give the view a steady speed to carry on with after the
    // release.
    finger.moveTo(Strip::item(1) - Vec2{120, 0}, 6);
    finger.release();
    float released = strip.x();
    EXPECT_LT(strip.view->velocity().x, -300);
    strip.test.frames(20);
    EXPECT_LT(strip.x(), released - 50);
    float gliding = strip.x();
    // The content must still be moving here, or the stop checked below could be a glide that had
    // already run out.
    strip.test.frames(1);
    EXPECT_LT(strip.x(), gliding);

    strip.content->setAnchoredPosition({-100, 0}); // a menu easing to its step
    strip.test.frames(1);
    // One frame after the outside move the velocity is gone, and the ten frames that follow show
    // it does not come back.
    EXPECT_FLOAT_EQ(strip.view->velocity().x, 0);
    strip.test.frames(10);
    EXPECT_FLOAT_EQ(strip.x(), -100);
}

TEST(ScrollView, WheelMovesTheViewForwardOnADownTurn) {
    Strip strip;
    strip.view->setScrollSensitivity(30);
    // One notch down moves the content by the whole sensitivity, 30 units to the left.
    strip.ui->scroll(Strip::item(1), {0, -1});
    strip.test.frames(1);
    EXPECT_FLOAT_EQ(strip.x(), -30);
    // Two notches up ask for 60 from -30, which would be 30 past the left end.
    strip.ui->scroll(Strip::item(1), {0, 2}); // back past the left end: clamped
    strip.test.frames(1);
    EXPECT_FLOAT_EQ(strip.x(), 0);
}

TEST(ScrollView, NormalizedPositionAndTheScrollbarStayInStep) {
    Strip strip;
    // The bar's size is the share of the content in view, a third here.
    EXPECT_NEAR(strip.bar->size(), 400.0f / 1200, 1e-5);
    // The position is a share of the 800 units that can scroll, not of the content's 1200, so half
    // is -400.
    strip.view->setHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(strip.x(), -400);
    EXPECT_FLOAT_EQ(strip.bar->value(), 0.5f);

    struct Step {
        float set, barValue, x;
    };
    // Out-of-range values are held at the ends: 1.5 acts as 1 and -1 as 0. The last step leaves
    // the content at 0, where the drag below has to start.
    const Step steps[] = {{0.25f, 0.25f, -200}, {1, 1, -800}, {1.5f, 1, -800}, {-1, 0, 0}};
    for (const Step& step : steps) {
        strip.bar->setValue(step.set);
        EXPECT_FLOAT_EQ(strip.bar->value(), step.barValue) << step.set;
        EXPECT_NEAR(strip.x(), step.x, 1e-3) << step.set;
        EXPECT_NEAR(strip.view->horizontalNormalizedPosition(), step.barValue, 1e-5) << step.set;
    }

    test::PointerDriver finger(strip.test, *strip.ui);
    finger.drag(Strip::item(1), Strip::item(0));
    // A drag of 200 out of 800.
    EXPECT_NEAR(strip.bar->value(), 0.25f, 1e-5);
    // Code that moves the content is seen on the bar at the end of the frame.
    strip.content->setAnchoredPosition({-600, 0});
    // The bar follows only once a frame has run; -600 of -800 is then 0.75.
    strip.test.frames(1);
    EXPECT_NEAR(strip.bar->value(), 0.75f, 1e-5);
}

TEST(ScrollView, VerticalPositionIsOneAtTheTop) {
    test::TestEngine test;
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    test.start("A", [&](Scene& scene) {
        SceneObject& canvas = test::makeCanvas(scene);
        SceneObject& viewObject = test::makeImage(scene, canvas, "View", {0, 0}, {300, 200}).sceneObject();
        view = &viewObject.addComponent<ScrollView>();
        SceneObject& list = scene.createInterfaceObject("Content", &viewObject);
        content = &list.rect();
        // Anchors along the top edge make the list as wide as the view, and with the pivot at the
        // top its y is 0 while the top shows and grows as it scrolls down.
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, 600});
        view->setContent(list);
        view->setHorizontal(false);
    });
    test.frames(1);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);
    view->setVerticalNormalizedPosition(0);
    // The list is 600 tall in a view of 200, so 400 units are hidden and the bottom is reached at
    // y 400.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
    view->setVerticalNormalizedPosition(0.75f);
    // A quarter of the way down from the top, 0.25 * 400.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0); // it fits across
}

TEST(Scrollbar, HandleCoversItsSizeAtTheValueInEachDirection) {
    struct Case {
        Scrollbar::Direction direction;
        float value;
        Vec2 anchorMin, anchorMax;
    };
    // With size 0.25 the handle's near edge travels over the remaining 0.75 of the track. Halfway
    // up that is 0.375, and the far edge lies 0.25 further at 0.625. The two reversed directions
    // start from the right and from the top.
    const Case cases[] = {
        {Scrollbar::Direction::LeftToRight, 0, {0, 0}, {0.25f, 1}},
        {Scrollbar::Direction::LeftToRight, 1, {0.75f, 0}, {1, 1}},
        {Scrollbar::Direction::RightToLeft, 0, {0.75f, 0}, {1, 1}},
        {Scrollbar::Direction::BottomToTop, 0.5f, {0, 0.375f}, {1, 0.625f}},
        {Scrollbar::Direction::TopToBottom, 1, {0, 0}, {1, 0.25f}},
    };
    for (const Case& c : cases) {
        test::TestEngine test;
        Scrollbar* bar = nullptr;
        SceneObject* handle = nullptr;
        test.start("A", [&](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            SceneObject& object = test::makeImage(scene, canvas, "Bar", {0, 0}, {400, 20}).sceneObject();
            bar = &object.addComponent<Scrollbar>();
            handle = &test::makeImage(scene, object, "Handle", {0, 0}, {0, 0}).sceneObject();
        });
        bar->setHandle(*handle);
        bar->setDirection(c.direction);
        bar->setSize(0.25f);
        bar->setValue(c.value);
        EXPECT_NEAR(handle->rect().anchorMin().x, c.anchorMin.x, 1e-5) << static_cast<int>(c.direction);
        EXPECT_NEAR(handle->rect().anchorMin().y, c.anchorMin.y, 1e-5) << static_cast<int>(c.direction);
        EXPECT_NEAR(handle->rect().anchorMax().x, c.anchorMax.x, 1e-5) << static_cast<int>(c.direction);
        EXPECT_NEAR(handle->rect().anchorMax().y, c.anchorMax.y, 1e-5) << static_cast<int>(c.direction);
    }
}

TEST(Scrollbar, DraggingTheHandleSetsTheValueAndNotifies) {
    test::TestEngine test;
    UiSystem& ui = *test.engine().system<UiSystem>();
    Scrollbar* bar = nullptr;
    std::vector<float> changes;
    test.start("A", [&](Scene& scene) {
        SceneObject& canvas = test::makeCanvas(scene);
        SceneObject& object = test::makeImage(scene, canvas, "Bar", {0, 0}, {400, 20}).sceneObject();
        bar = &object.addComponent<Scrollbar>();
        Image& handle = test::makeImage(scene, object, "Handle", {0, 0}, {0, 0});
        bar->setHandle(handle.sceneObject());
        bar->setSize(0.25f);
        // Added after the size is set, so the list holds only what the finger causes.
        bar->onValueChanged().add([&](float v) { changes.push_back(v); });
    });
    test::PointerDriver finger(test, ui);
    finger.press({490, 360}); // the handle's centre at value 0 (x 440..540)
    // Pressing on the handle itself must not make it jump or notify.
    EXPECT_TRUE(changes.empty());
    // The handle is 100 wide on a track of 400, so its travel is 300 and a move of 150 gives 0.5.
    finger.moveTo({640, 360});
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5);
    // A move of 510 from the press is far more than the travel, and the value stops at 1.
    finger.moveTo({1000, 360});
    EXPECT_FLOAT_EQ(bar->value(), 1);
    finger.release();
    finger.tap({490, 360}); // beside the handle: its centre comes to the finger
    EXPECT_NEAR(bar->value(), 0, 1e-5);
    EXPECT_FALSE(changes.empty());
    // The last notification carries the value the bar ended with, not one from along the way.
    EXPECT_FLOAT_EQ(changes.back(), bar->value());
}
