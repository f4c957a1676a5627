/*
 * Checks which contact events colliders hear as they meet, stay together and part, on canvases, in
 * the world and between the two. Each test builds its scene in a callback, hangs journals on the
 * objects it watches, runs the engine for a while and then reads the journals. A journal's story
 * folds repeated events into one entry, count tells how often an event came, and entries keep the
 * object's position and scale at that moment. Pointers caught by reference are set inside the
 * callback, so they are used only after build.
 */
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsSpace.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/physics/PhysicsTestScene.h"

using namespace perico;
using namespace perico::test;

namespace {

using Story = std::vector<std::string>;

// Follows the finger while dragged, as the lesson cards do.
class DragFollower : public Behaviour, public PointerHandler {
  public:
    bool handlesPointer(PointerEventType type) const override {
        return type == PointerEventType::DragStart || type == PointerEventType::Drag ||
               type == PointerEventType::DragEnd;
    }
    // The card's centre jumps to the pointer, with no grab offset, so a press on the exact centre
    // starts the drag without a jerk. DragStart and DragEnd are accepted but move nothing, and z
    // is kept.
    void onPointer(PointerEventType type, const PointerEvent& event) override {
        if (type == PointerEventType::Drag)
            transform().setPosition({event.position, transform().position().z});
    }
};

// Moves an object's transform by code each frame.
class Pusher : public Behaviour {
  public:
    explicit Pusher(Vec2 speed) : speed_(speed) {}
    // Scaling by the frame time makes the distance depend on elapsed time and not on the number of
    // frames.
    void update() override { transform().translate({speed_ * deltaTime(), 0}); }

  private:
    Vec2 speed_;
};

} // namespace

class TriggerContact : public PhysicsTest {};

TEST_F(TriggerContact, DraggedCardEntersStaysOverAndLeavesAStaticSlotOnce) {
    ContactJournal* card = nullptr;
    ContactJournal* slot = nullptr;
    build([&](Scene& scene) {
        SceneObject& root = canvas(scene, 1);
        SceneObject& cardObject = uiBox(scene, root, "Card", {0, 0}, {100, 100}, true);
        cardObject.addComponent<Image>();
        cardObject.addComponent<DragFollower>();
        card = &journal(cardObject);
        slot = &journal(uiBox(scene, root, "Slot", {300, 0}, {100, 100}, true));
    });
    auto& ui = *test.engine().system<UiSystem>();
    Vec2 centre = test.engine().screenSize() / 2;
    ui.pointerDown(0, centre);
    test.frames(1);
    for (float x = 20; x <= 300; x += 20) {
        ui.pointerMove(0, centre + Vec2{x, 0});
        test.frames(1);
    }
    test.frames(30); // held over the slot
    EXPECT_EQ(slot->story(), (Story{"trigger enter Card", "trigger stay Card"}));
    for (float x = 320; x <= 600; x += 20) {
        ui.pointerMove(0, centre + Vec2{x, 0});
        test.frames(1);
    }
    ui.pointerUp(0, centre + Vec2{600, 0});
    test.frames(10);

    EXPECT_EQ(card->story(), (Story{"trigger enter Slot", "trigger stay Slot", "trigger exit Slot"}));
    EXPECT_EQ(slot->story(), (Story{"trigger enter Card", "trigger stay Card", "trigger exit Card"}));
    EXPECT_GE(slot->count("trigger stay Card"), 25);
    // The card meets the slot when their edges meet (centres 100 px apart), and leaves likewise.
    float enteredAt = card->first("trigger enter Slot")->position.x - centre.x;
    float leftAt = card->first("trigger exit Slot")->position.x - centre.x;
    // Half of 100 px on each side puts first contact at 300 - 100 = 200 and the last at 300 + 100
    // = 400. The upper bounds leave room for two 20 px steps of delay.
    EXPECT_GE(enteredAt, 198);
    EXPECT_LE(enteredAt, 240);
    EXPECT_GE(leftAt, 400);
    EXPECT_LE(leftAt, 442);
}

namespace {

// The Code values write the card's transform through Pusher, the Velocity values leave the motion
// to its body, and ScrolledParent pushes only the parent. CodeFollower gives the card no body of
// its own.
enum class Mover {
    CodeFollower,
    CodeKinematic,
    VelocityKinematic,
    CodeDynamic,
    VelocityDynamic,
    ScrolledParent
};
enum class SlotBody { None, Static, Kinematic };

// At least one of the two trigger flags must be true, because the test expects trigger events; the
// name becomes part of the test's name.
struct CrossingCase {
    const char* name;
    Mover mover;
    SlotBody slot;
    bool cardTrigger;
    bool slotTrigger;
};

// GoogleTest prints parameters with this operator, found through the type's namespace; without it
// a failure would show raw bytes.
std::ostream& operator<<(std::ostream& out, const CrossingCase& c) {
    return out << c.name;
}

} // namespace

class TriggerCrossing : public PhysicsTest, public ::testing::WithParamInterface<CrossingCase> {};

// A card crosses a slot at 2 units a second, from x = -3 to x = 3; both are 1 x 1.
TEST_P(TriggerCrossing, ReportsOneEnterStaysAndOneExitOnBothSides) {
    const CrossingCase& c = GetParam();
    constexpr float speed = 2;
    ContactJournal* card = nullptr;
    ContactJournal* slot = nullptr;
    SceneObject* cardObject = nullptr;
    build([&](Scene& scene) {
        SceneObject* parent = c.mover == Mover::ScrolledParent ? &scene.createObject("Scroller") : nullptr;
        cardObject = &worldBox(scene, "Card", {-3, 0}, {1, 1}, c.cardTrigger, parent);
        card = &journal(*cardObject);
        SceneObject& slotObject = worldBox(scene, "Slot", {0, 0}, {1, 1}, c.slotTrigger);
        slot = &journal(slotObject);
        if (c.slot == SlotBody::Static) body(slotObject, RigidBody2D::BodyType::Static);
        if (c.slot == SlotBody::Kinematic) body(slotObject, RigidBody2D::BodyType::Kinematic);
        switch (c.mover) {
        case Mover::CodeFollower:
            cardObject->addComponent<Pusher>(Vec2{speed, 0});
            break;
        case Mover::CodeKinematic:
            body(*cardObject, RigidBody2D::BodyType::Kinematic);
            cardObject->addComponent<Pusher>(Vec2{speed, 0});
            break;
        case Mover::VelocityKinematic:
            body(*cardObject, RigidBody2D::BodyType::Kinematic).setVelocity({speed, 0});
            break;
        case Mover::CodeDynamic:
            body(*cardObject, RigidBody2D::BodyType::Dynamic, 0);
            cardObject->addComponent<Pusher>(Vec2{speed, 0});
            break;
        case Mover::VelocityDynamic:
            body(*cardObject, RigidBody2D::BodyType::Dynamic, 0).setVelocity({speed, 0});
            break;
        case Mover::ScrolledParent:
            parent->addComponent<Pusher>(Vec2{speed, 0});
            break;
        }
    });
    // At 2 units a second, 3.2 s carries the card 6.4 units, from -3 to 3.4, well past x = 1 where
    // it leaves the slot.
    test.seconds(3.2);

    EXPECT_EQ(card->story(), (Story{"trigger enter Slot", "trigger stay Slot", "trigger exit Slot"}));
    EXPECT_EQ(slot->story(), (Story{"trigger enter Card", "trigger stay Card", "trigger exit Card"}));
    // The journal gives null for an event that never came, and a failed EXPECT above does not stop
    // the test, so this guards the reads below.
    ASSERT_NE(card->first("trigger enter Slot"), nullptr);
    // Two half widths of 0.5 make the boxes touch at a distance of 1: enter near x = -1, after
    // about 1 s, and exit near x = 1, after about 2 s.
    EXPECT_NEAR(card->first("trigger enter Slot")->position.x, -1, 0.12f);
    EXPECT_NEAR(card->first("trigger exit Slot")->position.x, 1, 0.12f);
    // Reaching 3.4 also shows that the contact did not hold the card back, even when one side is
    // solid.
    EXPECT_NEAR(cardObject->transform().position().x, -3 + speed * 3.2f, 0.1f);
}

// The last three cases make one side solid, to show that a single trigger is enough for both sides
// to hear. GoogleTest needs the generated names to be unique.
INSTANTIATE_TEST_SUITE_P(
    Bodies, TriggerCrossing,
    ::testing::Values(
        CrossingCase{"FollowerMovedByCode", Mover::CodeFollower, SlotBody::None, true, true},
        CrossingCase{"FollowerOverStaticBody", Mover::CodeFollower, SlotBody::Static, true, true},
        CrossingCase{"FollowerOverKinematicBody", Mover::CodeFollower, SlotBody::Kinematic, true, true},
        CrossingCase{"KinematicMovedByCode", Mover::CodeKinematic, SlotBody::None, true, true},
        CrossingCase{"KinematicByVelocity", Mover::VelocityKinematic, SlotBody::None, true, true},
        CrossingCase{"KinematicOverKinematic", Mover::VelocityKinematic, SlotBody::Kinematic, true, true},
        CrossingCase{"DynamicMovedByCode", Mover::CodeDynamic, SlotBody::None, true, true},
        CrossingCase{"DynamicByVelocity", Mover::VelocityDynamic, SlotBody::None, true, true},
        CrossingCase{"ChildOfScrollingParent", Mover::ScrolledParent, SlotBody::None, true, true},
        CrossingCase{"SolidCardOverTriggerSlot", Mover::CodeFollower, SlotBody::None, false, true},
        CrossingCase{"TriggerCardOverSolidSlot", Mover::VelocityKinematic, SlotBody::None, true, false},
        CrossingCase{"SolidDynamicThroughTriggerSlot", Mover::VelocityDynamic, SlotBody::None, false, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The kinematic card goes straight through the wall at x = 0 and ends at -3 + 2 * 3 = 3. With
// neither side a trigger nor dynamic, the journal has to stay empty.
TEST_F(TriggerContact, TwoSolidNonDynamicBodiesNeitherTouchNorStop) {
    ContactJournal* card = nullptr;
    SceneObject* cardObject = nullptr;
    build([&](Scene& scene) {
        cardObject = &worldBox(scene, "Card", {-3, 0}, {1, 1}, false);
        card = &journal(*cardObject);
        body(*cardObject, RigidBody2D::BodyType::Kinematic).setVelocity({2, 0});
        worldBox(scene, "Wall", {0, 0}, {1, 1}, false);
    });
    test.seconds(3);
    EXPECT_TRUE(card->entries.empty());
    EXPECT_NEAR(cardObject->transform().position().x, 3, 0.01f);
}

namespace {

// touchFrom follows from the card's half width, 50 times its scale. A slot at 80 has its near edge
// at 30; one unit of skin on each shape brings contact to 28, so 28 / 50 = 0.56. At 100 it is 48 /
// 50 = 0.96, and at 0 the first step already touches.
struct GrowthCase {
    const char* name;
    float slotX;     // the slot's centre; both are 100 x 100 interface units
    float touchFrom; // the card's scale from which the two overlap (shapes have a 1 unit skin)
};

std::ostream& operator<<(std::ostream& out, const GrowthCase& c) {
    return out << c.name;
}

} // namespace

class GrowingCard : public PhysicsTest, public ::testing::WithParamInterface<GrowthCase> {};

// The card grows from scale 0 by 0.02 a frame; the slot does not move.
TEST_P(GrowingCard, StartsTouchingWhatItGrowsInto) {
    const GrowthCase& c = GetParam();
    ContactJournal* card = nullptr;
    SceneObject* cardObject = nullptr;
    build([&](Scene& scene) {
        SceneObject& root = canvas(scene, 2);
        cardObject = &uiBox(scene, root, "Card", {0, 0}, {100, 100}, true);
        cardObject->transform().setLocalScale({0, 0, 1});
        card = &journal(*cardObject);
        uiBox(scene, root, "Slot", {c.slotX, 0}, {100, 100}, true);
    });
    test.frames(5);
    EXPECT_TRUE(card->entries.empty()) << "a card of size 0 touches nothing";
    for (int frame = 1; frame <= 50; ++frame) {
        // Computed from the frame number and not summed up, so no rounding error builds up; the
        // last frame gives 0.02 * 50 = 1.
        float scale = 0.02f * frame;
        cardObject->transform().setLocalScale({scale, scale, 1});
        test.frames(1);
    }
    ASSERT_EQ(card->count("trigger enter Slot"), 1);
    EXPECT_EQ(card->count("trigger exit Slot"), 0);
    float scaleAtEnter = card->first("trigger enter Slot")->scale.x;
    // The card grows 0.02 a frame, so the window spans one and a half steps early and two and a
    // half late: 0.53 to 0.61 for BesideIt.
    EXPECT_GE(scaleAtEnter, c.touchFrom - 0.03f);
    EXPECT_LE(scaleAtEnter, c.touchFrom + 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Slots, GrowingCard,
                         ::testing::Values(GrowthCase{"RightUnderIt", 0, 0.02f},
                                           GrowthCase{"BesideIt", 80, 0.56f},
                                           GrowthCase{"FarBesideIt", 100, 0.96f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Both boxes have the same centre and size in metres, 100 interface units being 1 m, so nothing
// but their spaces keeps them apart.
TEST_F(TriggerContact, ObjectsOfDifferentSpacesNeverTouch) {
    ContactJournal* onScreen = nullptr;
    ContactJournal* inWorld = nullptr;
    build([&](Scene& scene) {
        // At scale 1 the canvas centre is 6.4 m, 3.6 m into the solver; put a world box there.
        SceneObject& root = canvas(scene, 1);
        onScreen = &journal(uiBox(scene, root, "Card", {0, 0}, {100, 100}, true));
        Vec2 centre = scene.engine().screenSize() / 2 / PhysicsSpace::interfaceUnitsPerMeter;
        inWorld = &journal(worldBox(scene, "Thing", centre, {1, 1}, true));
    });
    test.seconds(0.5);
    EXPECT_TRUE(onScreen->entries.empty());
    EXPECT_TRUE(inWorld->entries.empty());
}

TEST_F(TriggerContact, ABodyAtRestStillNoticesATriggerMovedOntoIt) {
    ContactJournal* crate = nullptr;
    SceneObject* marker = nullptr;
    build([&](Scene& scene) {
        worldBox(scene, "Ground", {0, 0}, {10, 1}, false);
        SceneObject& crateObject = worldBox(scene, "Crate", {0, 1.02f}, {1, 1}, false);
        body(crateObject, RigidBody2D::BodyType::Dynamic);
        crate = &journal(crateObject);
        marker = &worldBox(scene, "Marker", {4, 4}, {0.5f, 0.5f}, true);
    });
    test.seconds(3); // long enough for a solver to put the crate to sleep
    marker->transform().setPosition({0, 1, 0});
    test.seconds(0.1);
    EXPECT_EQ(crate->count("trigger enter Marker"), 1);
}

namespace {

class Thrower : public Behaviour, public ContactHandler {
  public:
    void onTriggerEnter2D(Collider2D&) override { throw std::runtime_error("broken handler"); }
};

} // namespace

TEST_F(TriggerContact, OnlyBehavioursThatAreOnHearAndAThrowingOneIsLogged) {
    ContactJournal* listening = nullptr;
    ContactJournal* switchedOff = nullptr;
    build([&](Scene& scene) {
        SceneObject& card = worldBox(scene, "Card", {0.5f, 0}, {1, 1}, true);
        // Added ahead of the journals, so an exception that escaped the dispatch could keep the
        // event from them.
        card.addComponent<Thrower>();
        listening = &journal(card);
        switchedOff = &journal(card);
        switchedOff->setEnabled(false);
        worldBox(scene, "Slot", {0, 0}, {1, 1}, true);
    });
    test.seconds(0.2);
    EXPECT_EQ(listening->story(), (Story{"trigger enter Slot", "trigger stay Slot"}));
    EXPECT_TRUE(switchedOff->entries.empty());
    // One line is expected although the overlap lasts, since enter comes once; the text names the
    // behaviour, the object, the callback and the exception.
    EXPECT_EQ(test.platform().log().count("Thrower on \"Card\" failed in onTriggerEnter2D: broken handler"),
              1);
}

// Moving an object between spaces has to end its old contacts, even where its place and size in
// metres do not change. A second enter after the exit would mean the card met the slot across
// spaces.
TEST_F(TriggerContact, AnObjectTakenOffItsCanvasLeavesTheContactsThere) {
    ContactJournal* card = nullptr;
    SceneObject* cardObject = nullptr;
    build([&](Scene& scene) {
        SceneObject& root = canvas(scene, 1);
        cardObject = &uiBox(scene, root, "Card", {0, 0}, {100, 100}, true);
        body(*cardObject, RigidBody2D::BodyType::Dynamic, 0);
        card = &journal(*cardObject);
        uiBox(scene, root, "Slot", {0, 0}, {100, 100}, true);
    });
    test.seconds(0.1);
    ASSERT_EQ(card->story(), (Story{"trigger enter Slot", "trigger stay Slot"}));
    // Out in the world, at the very metres and of the very size the slot has on the canvas.
    cardObject->setParent(nullptr);
    cardObject->transform().setLocalScale({0.01f, 0.01f, 1});
    cardObject->transform().setPosition(
        {test.engine().screenSize() / 2 / PhysicsSpace::interfaceUnitsPerMeter, 0});
    test.seconds(0.1);
    EXPECT_EQ(card->story(), (Story{"trigger enter Slot", "trigger stay Slot", "trigger exit Slot"}));
}

namespace {

struct ShapeCase {
    const char* name;
    std::function<Collider2D&(SceneObject&)> add;
};

std::ostream& operator<<(std::ostream& out, const ShapeCase& c) {
    return out << c.name;
}

} // namespace

class ShapeOffset : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

// The scale of 2 doubles the offset, so the shape must be heard at x = 2 and not at 0. The targets
// reach only 0.2 from their centres, which keeps the two places apart.
TEST_P(ShapeOffset, MovesTheShapeAwayFromTheObject) {
    ContactJournal* heard = nullptr;
    build([&](Scene& scene) {
        SceneObject& object = scene.createObject("Shape");
        object.transform().setLocalScale({2, 2, 1});
        Collider2D& shape = GetParam().add(object);
        shape.setOffset({1, 0}); // two units away at this scale
        shape.setTrigger(true);
        heard = &journal(object);
        worldBox(scene, "AtTheObject", {0, 0}, {0.4f, 0.4f}, false);
        worldBox(scene, "AtTheOffset", {2, 0}, {0.4f, 0.4f}, false);
    });
    test.seconds(0.1);
    EXPECT_EQ(heard->story(), (Story{"trigger enter AtTheOffset", "trigger stay AtTheOffset"}));
}

// The lambdas spell out their return type: a deduced one would drop the reference, and the test's
// setters would not reach the object's own collider.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeOffset,
    ::testing::Values(
        ShapeCase{"Box", [](SceneObject& o) -> Collider2D& { return o.addComponent<BoxCollider2D>(); }},
        ShapeCase{"Circle", [](SceneObject& o) -> Collider2D& { return o.addComponent<CircleCollider2D>(); }},
        ShapeCase{"Edge",
                  [](SceneObject& o) -> Collider2D& {
                      auto& edge = o.addComponent<EdgeCollider2D>();
                      // An upright line one unit long, centred on the offset; scaled by 2 it runs
                      // from y = -1 to 1 at x = 2, straight through the target.
                      edge.setPoints({{0, -0.5f}, {0, 0.5f}});
                      return edge;
                  }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });
