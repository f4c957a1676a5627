/*
 * Lets shapes meet and checks both what the contact handlers hear and where the bodies come to
 * rest. Scenes attach a journal to the objects of interest, run for a fixed time, and compare the
 * journal's folded story with the expected one. Solid contacts are covered by landings, a push and
 * a thin line met from both sides; trigger contacts by a pen moved over a letter. Positions are
 * compared in each scene's own units, so world and canvas cases share one test body.
 */
#include "platform/physics/EdgeCollider2D.h"
#include "tests/platform/physics/PhysicsTestScene.h"

using namespace perico;
using namespace perico::test;

namespace {

using Story = std::vector<std::string>;

struct LandingCase {
    const char* name;
    float canvasScale; // 0: a world scene
    float gravityScale;
    // Centres and full sizes, in world units or in interface units from the canvas centre.
    Vec2 groundAt, groundSize, boxAt, boxSize;
    float tolerance; // in own units: the shapes' skins and the solver's slop
};

std::ostream& operator<<(std::ostream& out, const LandingCase& c) {
    return out << c.name;
}

} // namespace

class Landing : public PhysicsTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(Landing, AFallingBodyLandsOnAStaticBoxWithAContactPointOnItsTop) {
    const LandingCase& c = GetParam();
    ContactJournal* box = nullptr;
    ContactJournal* ground = nullptr;
    SceneObject* boxObject = nullptr;
    build([&](Scene& scene) {
        if (c.canvasScale > 0) {
            SceneObject& root = canvas(scene, c.canvasScale);
            ground = &journal(uiBox(scene, root, "Ground", c.groundAt, c.groundSize, false));
            boxObject = &uiBox(scene, root, "Box", c.boxAt, c.boxSize, false);
        } else {
            ground = &journal(worldBox(scene, "Ground", c.groundAt, c.groundSize, false));
            boxObject = &worldBox(scene, "Box", c.boxAt, c.boxSize, false);
        }
        body(*boxObject, RigidBody2D::BodyType::Dynamic, c.gravityScale);
        box = &journal(*boxObject);
    });
    // Own units measured from the space's origin: the screen centre under a canvas.
    float scale = c.canvasScale > 0 ? c.canvasScale : 1;
    Vec2 origin = c.canvasScale > 0 ? test.engine().screenSize() / 2 : Vec2{};
    // Turns a world position into own units: at canvas scale 2, a point 100 pixels right of the
    // screen centre becomes x = 50.
    auto own = [&](Vec2 at) { return (at - origin) / scale; };

    test.seconds(2);
    // For the canvas cases this is -200 + 25 = -175, so a box 50 high should rest with its centre
    // at -150. In the world case the top is 0.5 and the box rests at 1.
    float groundTop = c.groundAt.y + c.groundSize.y / 2;
    // Repeated stays are folded, but a bounce would add an exit and a second enter, so this also
    // shows that the box settles at the first touch.
    EXPECT_EQ(box->story(), (Story{"collision enter Ground", "collision stay Ground"}));
    EXPECT_EQ(ground->story(), (Story{"collision enter Box", "collision stay Box"}));
    EXPECT_NEAR(own(boxObject->transform().position().xy()).y, groundTop + c.boxSize.y / 2, c.tolerance);

    const ContactJournal::Entry& landed = *box->first("collision enter Ground");
    ASSERT_FALSE(landed.points.empty());
    for (Vec2 point : landed.points) {
        EXPECT_NEAR(own(point).y, groundTop, c.tolerance);
        // The ground is wider than the box, so the points must also lie within the box's own
        // width.
        EXPECT_LE(std::abs(own(point).x - c.boxAt.x), c.boxSize.x / 2 + c.tolerance);
    }
    EXPECT_NEAR(landed.normal.x, 0, 1e-4f);
    EXPECT_NEAR(landed.normal.y, 1, 1e-4f) << "the box is pushed up, away from the ground";
    // Each side gets the normal that points towards itself, so the same contact reads 1 for the
    // box and -1 for the ground.
    EXPECT_NEAR(ground->first("collision enter Box")->normal.y, -1, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, Landing,
    ::testing::Values(LandingCase{"World", 0, 1, {0, 0}, {10, 1}, {0, 3}, {1, 1}, 0.03f},
                      LandingCase{"CanvasAtScaleTwo", 2, 100, {0, -200}, {500, 50}, {20, 60}, {50, 50}, 3},
                      LandingCase{
                          "CanvasAtHalfScale", 0.5f, 100, {0, -200}, {500, 50}, {-20, 60}, {50, 50}, 3}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(PhysicsTest, AKinematicBodyPushesADynamicOneThatItsObjectFollows) {
    ContactJournal* pushed = nullptr;
    SceneObject* pushedObject = nullptr;
    build([&](Scene& scene) {
        SceneObject& pusher = worldBox(scene, "Pusher", {-2, 0}, {1, 1}, false);
        // The pusher's front starts at -1.5 and the crate's near side is at -0.5, so they meet
        // after about one second.
        body(pusher, RigidBody2D::BodyType::Kinematic).setVelocity({1, 0});
        pushedObject = &worldBox(scene, "Crate", {0, 0}, {1, 1}, false);
        body(*pushedObject, RigidBody2D::BodyType::Dynamic, 0);
        pushed = &journal(*pushedObject);
    });
    test.seconds(3);
    // Only the first entry is fixed: the crate may run ahead and be caught again, which would add
    // further exits and enters.
    EXPECT_EQ(pushed->story().front(), "collision enter Pusher");
    // The pusher's front reached x = 1.5; the crate stays ahead of it.
    EXPECT_GT(pushedObject->transform().position().x, 1.9f);
}

// The collider here belongs to no object or scene, so its points have to be usable before it is
// attached to anything.
TEST(EdgeCollider, PointsAreReadAndWrittenInLocalUnits) {
    EdgeCollider2D edge;
    EXPECT_EQ(edge.points(), (std::vector<Vec2>{{-0.5f, 0}, {0.5f, 0}}));
    edge.setPoints({{0, 0}, {1, 2}, {3, 2}});
    EXPECT_EQ(edge.pointCount(), 3u);
    EXPECT_EQ(edge.points()[1], (Vec2{1, 2}));
}

namespace {

struct EdgeSideCase {
    const char* name;
    float startY;
    float gravityScale;
};

std::ostream& operator<<(std::ostream& out, const EdgeSideCase& c) {
    return out << c.name;
}

} // namespace

class EdgeSides : public PhysicsTest, public ::testing::WithParamInterface<EdgeSideCase> {};

// The line has no thickness, so the ball's centre must stop one radius, 0.5, from it on the side
// it came from. A negative gravity scale makes the ball rise to it from below.
TEST_P(EdgeSides, ABallMeetsTheLineFromEitherSide) {
    const EdgeSideCase& c = GetParam();
    SceneObject* ball = nullptr;
    ContactJournal* heard = nullptr;
    build([&](Scene& scene) {
        SceneObject& line = scene.createObject("Line");
        // The line has two segments but is one collider, so the ball should hear a single enter.
        // It has no body of its own and still holds the ball up.
        line.addComponent<EdgeCollider2D>().setPoints({{-3, 0}, {0, 0}, {3, 0}});
        ball = &scene.createObject("Ball");
        ball->transform().setLocalPosition({0.5f, c.startY, 0});
        ball->addComponent<CircleCollider2D>().setRadius(0.5f);
        body(*ball, RigidBody2D::BodyType::Dynamic, c.gravityScale);
        heard = &journal(*ball);
    });
    test.seconds(2);
    EXPECT_EQ(heard->story(), (Story{"collision enter Line", "collision stay Line"}));
    EXPECT_NEAR(ball->transform().position().y, c.startY > 0 ? 0.5f : -0.5f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Sides, EdgeSides,
                         ::testing::Values(EdgeSideCase{"FallingFromAbove", 2, 1},
                                           EdgeSideCase{"RisingFromBelow", -2, -1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A pen that follows the finger over a letter drawn as lines, as tracing checks it.
TEST_F(PhysicsTest, APenOnAScaledLetterStaysInEveryStepAndLeavesWhenItIsOff) {
    SceneObject* pen = nullptr;
    ContactJournal* letter = nullptr;
    build([&](Scene& scene) {
        SceneObject& shape = scene.createObject("Letter");
        shape.transform().setLocalScale({2, 2, 1});
        auto& lines = shape.addComponent<EdgeCollider2D>();
        lines.setPoints({{0, 2}, {0, 0}, {1, 0}}); // an L
        // Only the letter is a trigger, and neither object has a body; that must be enough for
        // trigger contacts to be heard.
        lines.setTrigger(true);
        letter = &journal(shape);
        pen = &scene.createObject("Pen");
        pen->transform().setLocalPosition({5, 5, 0});
        pen->addComponent<CircleCollider2D>().setRadius(0.1f);
    });
    test.seconds(0.2);
    EXPECT_TRUE(letter->entries.empty());
    // The foot reaches x = 1 before scaling and x = 2 after it, so at x = 1.5 the pen touches only
    // if the scale is applied.
    pen->transform().setLocalPosition({1.5f, 0.05f, 0}); // on the foot of the L, scaled by 2
    test.seconds(1);
    EXPECT_EQ(letter->story(), (Story{"trigger enter Pen", "trigger stay Pen"}));
    // One second holds 50 steps and the first is the enter, which leaves about 49 stays; the bound
    // allows for one fewer. The folded story alone would not show skipped steps.
    EXPECT_GE(letter->count("trigger stay Pen"), 48);
    // The pen is 1 unit above the foot and 1.5 from the upright, so a contact here would mean the
    // L was treated as a filled shape.
    pen->transform().setLocalPosition({1.5f, 1.0f, 0}); // inside the corner, off both strokes
    test.seconds(0.1);
    // The upright ends at y = 4 once scaled, but at 2 without it, so this spot checks the scale on
    // the other stroke.
    pen->transform().setLocalPosition({0.05f, 3.5f, 0}); // back on the upright
    test.seconds(0.1);
    EXPECT_EQ(letter->story(), (Story{"trigger enter Pen", "trigger stay Pen", "trigger exit Pen",
                                      "trigger enter Pen", "trigger stay Pen"}));
}
