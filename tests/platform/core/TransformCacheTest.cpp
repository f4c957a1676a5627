// World matrices and rectangles are cached until any transform changes: each case
// reads every place first (so the caches are full), changes one thing, and checks
// that what hangs below it follows.
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

using namespace perico;

namespace {

// Handles to the objects that build makes; the scene owns them. Before any change b stands at (15,
// 0) in the world, 10 from a plus 5 of its own.
struct Objects {
    SceneObject* a;     // world root at (10, 0)
    SceneObject* b;     // under a, at (5, 0) from it
    SceneObject* c;     // world root at (100, 0)
    SceneObject* panel; // 200 x 100 in the middle of the canvas
    SceneObject* fill;  // stretched over the panel
};

Objects build(Scene& scene) {
    Objects o{};
    o.a = &scene.createObject("A");
    o.a->transform().setLocalPosition({10, 0, 0});
    o.b = &scene.createObject("B", o.a);
    o.b->transform().setLocalPosition({5, 0, 0});
    o.c = &scene.createObject("C");
    o.c->transform().setLocalPosition({100, 0, 0});
    SceneObject& canvas = test::makeCanvas(scene);
    o.panel = &scene.createInterfaceObject("Panel", &canvas);
    o.panel->rect().setSizeDelta({200, 100});
    o.fill = &scene.createInterfaceObject("Fill", o.panel);
    // Anchors on the panel's opposite corners with a size delta of zero give fill exactly the
    // panel's rectangle, so after any change the two must have equal corners.
    o.fill->rect().setAnchors({0, 0}, {1, 1});
    o.fill->rect().setSizeDelta({0, 0});
    return o;
}

// The tolerance is needed because a turn of 90 degrees does not come out exact in floating point.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// Only the act of reading counts: b's position is dropped and the panel's corners are overwritten
// by those of fill.
void readAll(const Objects& o, Vec2 corners[4]) {
    o.b->transform().position();
    o.panel->rect().worldCorners(corners);
    o.fill->rect().worldCorners(corners);
}

} // namespace

TEST(TransformCache, WhatHangsBelowAChangeFollowsIt) {
    struct Case {
        const char* change;
        std::function<void(Engine&, Objects&)> apply;
        Vec2 b; // b's world position after it
    };
    // A quarter turn of a carries b's offset (5, 0) to (0, 5), which added to (10, 0) gives (10,
    // 5). A change of parent keeps the local position, so b lands on (5, 0) at the root and on 100
    // + 5 = 105 under c.
    const Case cases[] = {
        {"parent moved",
         [](Engine&, Objects& o) {
             o.a->transform().setLocalPosition({20, 0, 0});
         },
         {25, 0}},
        {"parent turned", [](Engine&, Objects& o) { o.a->transform().setLocalRotation(90); }, {10, 5}},
        {"parent scaled",
         [](Engine&, Objects& o) {
             // Scale stretches the child's offset but not a's own place: 10 + 2 * 5 = 20.
             o.a->transform().setLocalScale({2, 2, 1});
         },
         {20, 0}},
        {"parent placed in the world",
         [](Engine&, Objects& o) {
             // As a is a root, its world place is also its local one, and b follows at (0, 7) +
             // (5, 0).
             o.a->transform().setPosition({0, 7, 0});
         },
         {5, 7}},
        {"moved to the root", [](Engine&, Objects& o) { o.b->setParent(nullptr); }, {5, 0}},
        {"moved to another parent", [](Engine&, Objects& o) { o.b->setParent(o.c); }, {105, 0}},
        {"panel resized",
         [](Engine&, Objects& o) {
             // From here on the changes touch the interface only, so b has to stay at (15, 0).
             o.panel->rect().setSizeDelta({400, 50});
         },
         {15, 0}},
        {"panel moved",
         [](Engine&, Objects& o) {
             o.panel->rect().setAnchoredPosition({30, -20});
         },
         {15, 0}},
        {"panel sized",
         [](Engine&, Objects& o) {
             o.panel->rect().setSize({60, 60});
         },
         {15, 0}},
        {"panel pivot",
         [](Engine&, Objects& o) {
             o.panel->rect().setPivot({0, 0});
         },
         {15, 0}},
        {"panel anchors",
         [](Engine&, Objects& o) {
             o.panel->rect().setAnchors({0, 0}, {1, 0});
         },
         {15, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        // Each case gets its own engine and scene, so no change carries over into the next.
        test::TestEngine engine;
        Objects o{};
        engine.start("A", [&](Scene& scene) { o = build(scene); });
        engine.frames(1);
        Vec2 corners[4], panel[4], fill[4];
        readAll(o, corners);
        test.apply(engine.engine(), o);
        expectNear(o.b->transform().position().xy(), test.b);
        o.panel->rect().worldCorners(panel);
        o.fill->rect().worldCorners(fill);
        for (int i = 0; i < 4; ++i)
            expectNear(fill[i], panel[i]);
    }
}

TEST(TransformCache, ACopyPlacedUnderAnotherParentStandsWhereItsNewParentPutsIt) {
    test::TestEngine engine;
    Objects o{};
    engine.start("A", [&](Scene& scene) { o = build(scene); });
    Vec2 corners[4];
    readAll(o, corners);
    // The source has been read at (15, 0) by now. Its copy takes over the local offset (5, 0)
    // alone and must work out 100 + 5 from its new parent.
    SceneObject& copy = engine.engine().instantiate(*o.b, o.c);
    expectNear(copy.transform().position().xy(), {105, 0});
    SceneObject& fill = engine.engine().instantiate(*o.fill, o.panel);
    // The panel changes after the copy was made, so the copy has to be among the things that
    // follow the panel.
    o.panel->rect().setSizeDelta({50, 50});
    Vec2 panel[4], copied[4];
    o.panel->rect().worldCorners(panel);
    fill.rect().worldCorners(copied);
    for (int i = 0; i < 4; ++i)
        expectNear(copied[i], panel[i]);
}
