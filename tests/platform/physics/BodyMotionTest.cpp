/*
 * Drives bodies through the engine's clock and compares where they end up with hand-worked motion.
 * One group runs a card under a canvas at several scales, the other a world box whose body is
 * switched, frozen, moved or copied. The scene has to be built first, because that fills the
 * object and body pointers the tests use. A test then changes the body, lets time pass and reads
 * the transform or the velocity back.
 */
#include "platform/core/Engine.h"
#include "tests/platform/physics/PhysicsTestScene.h"

using namespace perico;
using namespace perico::test;

namespace {

struct ScaleCase {
    const char* name;
    float canvasScale;
};

// GoogleTest prints a parameter through this operator, so a failure names its case instead of
// dumping bytes.
std::ostream& operator<<(std::ostream& out, const ScaleCase& c) {
    return out << c.name;
}

} // namespace

// A weightless card under a canvas: what a behaviour gives in interface units must
// come out in interface units, whatever the canvas's scale.
class InterfaceUnits : public PhysicsTest, public ::testing::WithParamInterface<ScaleCase> {
  protected:
    void SetUp() override {
        build([&](Scene& scene) {
            SceneObject& root = canvas(scene, GetParam().canvasScale);
            card = &uiBox(scene, root, "Card", {0, 0}, {100, 100}, false);
            rigid = &body(*card, RigidBody2D::BodyType::Dynamic, 0);
        });
        // The scale comes from the scaler's reference resolution, not from a direct setting, so it
        // is checked before a test relies on it.
        ASSERT_FLOAT_EQ(card->transform().parent()->localScale().x, GetParam().canvasScale);
    }

    Vec2 anchored() const { return card->rect().anchoredPosition(); }

    SceneObject* card = nullptr;
    RigidBody2D* rigid = nullptr;
};

TEST_P(InterfaceUnits, VelocityMovesTheCardInInterfaceUnitsPerSecond) {
    Vec2 startPixels = card->transform().position().xy();
    rigid->setVelocity({120, -60});
    test.seconds(1); // exactly 50 steps
    EXPECT_NEAR(anchored().x, 120, 0.01f);
    EXPECT_NEAR(anchored().y, -60, 0.01f);
    // World positions under a canvas are in screen pixels: 120 units are 60 pixels at scale 0.5
    // and 240 at scale 2.
    Vec2 movedPixels = card->transform().position().xy() - startPixels;
    EXPECT_NEAR(movedPixels.x, 120 * GetParam().canvasScale, 0.02f);
    EXPECT_NEAR(rigid->velocity().x, 120, 1e-3f);
    EXPECT_NEAR(rigid->velocity().y, -60, 1e-3f);
}

TEST_P(InterfaceUnits, ImpulsesAndForcesAreInInterfaceUnits) {
    rigid->setMass(2);
    rigid->addImpulse({60, 0});
    EXPECT_NEAR(rigid->velocity().x, 30, 1e-3f) << "impulse / mass";
    // Clears the 30 left by the impulse, so the force is measured from rest.
    rigid->setVelocity({0, 0});
    rigid->addForce({0, 100});
    test.frames(2); // one step of 0.02 s
    EXPECT_NEAR(rigid->velocity().y, 100.0f / 2 * 0.02f, 1e-3f);
    test.seconds(1);
    // One step gave 100 / 2 * 0.02 = 1. A force that stayed on would add another 1 in each of the
    // 50 steps that follow.
    EXPECT_NEAR(rigid->velocity().y, 1, 1e-3f) << "a force lasts one step";
}

TEST_P(InterfaceUnits, GravityIsFeltInInterfaceUnits) {
    world.setGravity({0, -50});
    rigid->setGravityScale(2);
    test.seconds(1);
    EXPECT_NEAR(rigid->velocity().y, -100, 0.01f);
}

// Scale 1 alone would hide a missing or doubled conversion; 0.5 and 2 bring it out in opposite
// directions.
INSTANTIATE_TEST_SUITE_P(Scales, InterfaceUnits,
                         ::testing::Values(ScaleCase{"Half", 0.5f}, ScaleCase{"One", 1}, ScaleCase{"Two", 2}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class BodyMotion : public PhysicsTest {
  protected:
    // Call this before height() or any use of rigid, which are null until then. The box starts at
    // the origin, so its height is also its displacement.
    RigidBody2D& fallingBox(float gravityScale = 1) {
        build([&](Scene& scene) {
            box = &worldBox(scene, "Box", {0, 0}, {1, 1}, false);
            rigid = &body(*box, RigidBody2D::BodyType::Dynamic, gravityScale);
        });
        return *rigid;
    }
    float height() const { return box->transform().position().y; }

    SceneObject* box = nullptr;
    RigidBody2D* rigid = nullptr;
};

TEST_F(BodyMotion, GravityScaleSetsHowFastABodyFalls) {
    fallingBox(0.5f);
    test.seconds(1);
    // Semi-implicit Euler over 50 steps: v grows first, so the drop is a little over g t^2 / 2.
    float g = 9.81f * 0.5f;
    // The drop after n steps is g * dt^2 * (1 + 2 + ... + n), and 1 to 50 sums to 50 * 51 / 2 =
    // 1275. With g = 4.905 that is about 2.50, against 2.45 for the continuous formula.
    EXPECT_NEAR(height(), -g * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
}

TEST_F(BodyMotion, SwitchingTypesStopsAndRestartsAFall) {
    fallingBox();
    test.seconds(0.5);
    rigid->setBodyType(RigidBody2D::BodyType::Static);
    float stopped = height();
    test.seconds(0.5);
    EXPECT_FLOAT_EQ(height(), stopped);
    EXPECT_EQ(rigid->velocity(), (Vec2{0, 0}));
    rigid->setBodyType(RigidBody2D::BodyType::Dynamic);
    test.seconds(0.5);
    // The fall restarts from rest and covers about 1.27 units in half a second, well past this
    // loose bound.
    EXPECT_LT(height(), stopped - 0.5f);
    rigid->setBodyType(RigidBody2D::BodyType::Kinematic);
    float drifting = height();
    // Replaces the speed gained while falling, so only the drift of 1 unit per second is left to
    // measure.
    rigid->setVelocity({0, 1});
    test.seconds(1);
    EXPECT_NEAR(height(), drifting + 1, 0.02f) << "a kinematic body keeps its velocity and feels no gravity";
}

TEST_F(BodyMotion, FrozenRotationIgnoresSpin) {
    fallingBox(0);
    rigid->setAngularVelocity(90);
    test.seconds(1);
    EXPECT_NEAR(box->transform().rotation(), 90, 0.5f);
    rigid->setFreezeRotation(true);
    // Spin is given again after freezing, so the test covers new spin as well as what was left
    // over.
    rigid->setAngularVelocity(90);
    float held = box->transform().rotation();
    test.seconds(1);
    EXPECT_FLOAT_EQ(box->transform().rotation(), held);
}

TEST_F(BodyMotion, AnObjectMovedByCodeTakesItsBodyAlongAndKeepsItsVelocity) {
    fallingBox(0);
    rigid->setVelocity({1, 0});
    test.seconds(0.5);
    box->transform().setPosition({10, 10, 0});
    test.seconds(0.5);
    // Half a second at speed 1 from the new place gives 10.5; a body left behind on its old path
    // would be near 1.
    EXPECT_NEAR(box->transform().position().x, 10.5f, 0.05f);
    EXPECT_NEAR(box->transform().position().y, 10, 1e-4f);
    EXPECT_NEAR(rigid->velocity().x, 1, 1e-4f);
}

TEST_F(BodyMotion, NotSimulatedBodiesStandStill) {
    fallingBox();
    rigid->setSimulated(false);
    test.seconds(0.5);
    EXPECT_FLOAT_EQ(height(), 0);
    rigid->setSimulated(true);
    test.seconds(0.5);
    EXPECT_LT(height(), -0.5f);
}

TEST_F(BodyMotion, CopiesOfATemplateGetBodiesOfTheirOwn) {
    Ref<SceneObject> original;
    build([&](Scene& scene) {
        SceneObject& block = worldBox(scene, "Block", {0, 0}, {1, 1}, false);
        body(block, RigidBody2D::BodyType::Dynamic).setVelocity({0, 5});
        block.setActive(false); // a template that stays out of the world
        original = block;
    });
    SceneObject& copy = test.engine().instantiate(*original);
    copy.setActive(true);
    test.seconds(0.5);
    // Upwards 5 * 0.5 = 2.5, less about 1.27 lost to gravity, leaves roughly 1.2.
    EXPECT_GT(copy.transform().position().y, 1) << "the copy moves off with the template's velocity";
    EXPECT_FLOAT_EQ(original->transform().position().y, 0);
}

TEST(PhysicsSetUp, AColliderWithoutAPhysicsWorldIsReported) {
    // A plain TEST, because the PhysicsTest fixture dereferences the engine's PhysicsWorld while
    // it is being constructed.
    perico::test::TestPlatform fixture;
    Engine bare(fixture.platform()); // no standard systems
    bare.sceneLoader().add("Bare",
                           [](Scene& scene) { scene.createObject("Lonely").addComponent<BoxCollider2D>(); });
    bare.startWith("Bare");
    EXPECT_TRUE(fixture.platform().log().contains("no PhysicsWorld"));
}
