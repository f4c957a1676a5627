/*
 * Checks who is told what when one side of a trigger contact is switched off, deactivated,
 * destroyed or unloaded. The first group makes the change inside an enter handler, through the
 * journal's reaction, while the contact is still being reported. The second starts from a contact
 * that is already resting and makes the change from outside, between steps. In both, a side that
 * stays in the world must hear the exit, while an object that leaves it hears nothing further.
 */
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "tests/platform/physics/PhysicsTestScene.h"

using namespace perico;
using namespace perico::test;

namespace {

using Story = std::vector<std::string>;

enum class Actor { Card, Slot };

// One action taken inside an enter handler, with the folded story each side should hear and
// whether each object still exists afterwards.
struct HandlerCase {
    const char* name;
    Actor actor; // whose enter handler acts
    std::function<void(ContactJournal& self, Collider2D& other)> act;
    Story card;
    Story slot;
    bool cardStays = true; // false: destroyed by the action
    bool slotStays = true;
};

std::ostream& operator<<(std::ostream& out, const HandlerCase& c) {
    return out << c.name;
}

void switchOffOwnCollider(ContactJournal& self, Collider2D&) {
    self.sceneObject().getComponent<Collider2D>()->setEnabled(false);
}
// Unlike switching off the collider, this silences the whole object: its own journal gets no exit,
// only the other side's does.
void deactivateOwnObject(ContactJournal& self, Collider2D&) {
    self.sceneObject().setActive(false);
}
void destroyOwnObject(ContactJournal& self, Collider2D&) {
    self.engine().destroy(self.sceneObject());
}
void switchOffOther(ContactJournal&, Collider2D& other) {
    other.setEnabled(false);
}
void deactivateOther(ContactJournal&, Collider2D& other) {
    other.sceneObject().setActive(false);
}
void destroyOther(ContactJournal& self, Collider2D& other) {
    self.engine().destroy(other.sceneObject());
}
// Needs the other collider to have a body, which is not checked. In this scene only the card has
// one, so only the slot can use it.
void stopSimulatingOther(ContactJournal&, Collider2D& other) {
    other.attachedRigidBody()->setSimulated(false);
}

// No stay appears in these stories, because the contact ends during the very enter that began it.
const Story cardWhole{"trigger enter Slot", "trigger exit Slot"};
const Story slotWhole{"trigger enter Card", "trigger exit Card"};
// For a card that is deactivated or destroyed, and so is gone before the exit could reach it.
const Story cardEnterOnly{"trigger enter Slot"};

} // namespace

// A kinematic card (it came on first, so it hears each contact first) glides
// into a static slot; one of them acts inside its enter handler.
class ActingInAHandler : public PhysicsTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(ActingInAHandler, EndsTheContactCleanlyForWhoeverStays) {
    const HandlerCase& c = GetParam();
    ContactJournal* card = nullptr;
    ContactJournal* slot = nullptr;
    // References that turn false once their object is destroyed. The raw journal pointers above
    // give no such sign, so they are not used after the run.
    Ref<SceneObject> cardObject;
    Ref<SceneObject> slotObject;
    build([&](Scene& scene) {
        SceneObject& cardBox = worldBox(scene, "Card", {-2, 0}, {1, 1}, true);
        // The card's front starts 1 unit from the slot, so at speed 2 they meet after about half a
        // second. That leaves time to set the reactions below.
        body(cardBox, RigidBody2D::BodyType::Kinematic).setVelocity({2, 0});
        card = &journal(cardBox);
        cardObject = cardBox;
        SceneObject& slotBox = worldBox(scene, "Slot", {0, 0}, {1, 1}, true);
        slot = &journal(slotBox);
        slotObject = slotBox;
    });
    // Kept here: a destroyed object takes its journal with it.
    std::vector<ContactJournal::Entry> cardEntries;
    std::vector<ContactJournal::Entry> slotEntries;
    auto actAs = [&](Actor who, std::vector<ContactJournal::Entry>& kept) {
        // The reaction outlives this call, so it takes who by value; the case and the kept list
        // are references and must last until the run is over.
        return [&c, who, &kept](ContactJournal& self, const ContactJournal::Entry& entry, Collider2D& other) {
            // Copy first, then act: the action may destroy the journal that holds this entry, or
            // cause an exit that has to be listed after the enter.
            kept.push_back(entry);
            if (c.actor == who && entry.what.find("enter") != std::string::npos) c.act(self, other);
        };
    };
    card->reaction = actAs(Actor::Card, cardEntries);
    slot->reaction = actAs(Actor::Slot, slotEntries);
    // Long enough for the card to pass right through if nothing stopped it, so a contact that
    // wrongly lived on would show up as stays.
    test.seconds(3);

    EXPECT_EQ(ContactJournal::storyOf(cardEntries), c.card);
    EXPECT_EQ(ContactJournal::storyOf(slotEntries), c.slot);
    EXPECT_EQ(static_cast<bool>(cardObject), c.cardStays);
    EXPECT_EQ(static_cast<bool>(slotObject), c.slotStays);
    // The stories could match even if a handler had raised an error on the way, so the log is
    // checked as well.
    EXPECT_FALSE(test.platform().log().contains("failed in"));
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ActingInAHandler,
    ::testing::Values(
        HandlerCase{"CardSwitchesOffItsCollider", Actor::Card, switchOffOwnCollider, cardWhole, slotWhole},
        HandlerCase{"CardDeactivatesItself", Actor::Card, deactivateOwnObject, cardEnterOnly, slotWhole},
        HandlerCase{"CardDestroysItself", Actor::Card, destroyOwnObject, cardEnterOnly, slotWhole, false},
        HandlerCase{"CardSwitchesOffTheSlot", Actor::Card, switchOffOther, cardWhole, slotWhole},
        // An object on its way out hears nothing more, even the rest of the contact that doomed it.
        HandlerCase{"CardDestroysTheSlot", Actor::Card, destroyOther, cardWhole, {}, true, false},
        HandlerCase{"SlotSwitchesOffItsCollider", Actor::Slot, switchOffOwnCollider, cardWhole, slotWhole},
        HandlerCase{"SlotDeactivatesTheCard", Actor::Slot, deactivateOther, cardEnterOnly, slotWhole},
        HandlerCase{"SlotDestroysTheCard", Actor::Slot, destroyOther, cardEnterOnly, slotWhole, false},
        HandlerCase{"SlotStopsTheCardBody", Actor::Slot, stopSimulatingOther, cardWhole, slotWhole}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class SwitchingOff : public PhysicsTest {
  protected:
    // A follower card resting on a static slot, touching from the first step.
    void buildTouching() {
        build([&](Scene& scene) {
            SceneObject& cardBox = worldBox(scene, "Card", {0.5f, 0}, {1, 1}, true);
            card = &journal(cardBox);
            cardCollider = cardBox.getComponent<Collider2D>();
            cardObject = &cardBox;
            // The boxes overlap by half a unit, the card spanning 0 to 1 and the slot -0.5 to 0.5.
            // Neither has a body, so nothing moves them apart.
            slot = &journal(worldBox(scene, "Slot", {0, 0}, {1, 1}, true));
        });
        test.seconds(0.2);
        // A failed ASSERT leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(slot->story(), (Story{"trigger enter Card", "trigger stay Card"}));
    }

    // Filled by buildTouching and null before it.
    ContactJournal* card = nullptr;
    ContactJournal* slot = nullptr;
    Collider2D* cardCollider = nullptr;
    SceneObject* cardObject = nullptr;
};

TEST_F(SwitchingOff, ACollidersExitIsToldAtOnceAndItsReturnIsAnEnter) {
    ASSERT_NO_FATAL_FAILURE(buildTouching());
    cardCollider->setEnabled(false);
    // Before any further step.
    EXPECT_EQ(slot->story(), (Story{"trigger enter Card", "trigger stay Card", "trigger exit Card"}));
    EXPECT_EQ(card->story(), (Story{"trigger enter Slot", "trigger stay Slot", "trigger exit Slot"}));
    test.seconds(0.2);
    // The exit was already told when the collider went off; the steps that follow must not tell it
    // a second time.
    EXPECT_EQ(slot->story().size(), 3u);
    cardCollider->setEnabled(true);
    test.seconds(0.2);
    EXPECT_EQ(slot->story(), (Story{"trigger enter Card", "trigger stay Card", "trigger exit Card",
                                    "trigger enter Card", "trigger stay Card"}));
}

TEST_F(SwitchingOff, ADeactivatedObjectLeavesWithoutHearingIt) {
    ASSERT_NO_FATAL_FAILURE(buildTouching());
    // Counts raw entries, since story() folds repeated stays and would hide any that arrived after
    // the card was deactivated.
    std::size_t cardHeard = card->entries.size();
    cardObject->setActive(false);
    EXPECT_EQ(slot->story().back(), "trigger exit Card");
    test.seconds(0.2);
    EXPECT_EQ(card->entries.size(), cardHeard);
    EXPECT_EQ(slot->story().back(), "trigger exit Card");
}

TEST_F(SwitchingOff, ABodySwitchedOffTakesItsCollidersOut) {
    ASSERT_NO_FATAL_FAILURE(buildTouching());
    // Kinematic, so that the card gains a body without starting to fall off the slot.
    RigidBody2D& rigid = body(*cardObject, RigidBody2D::BodyType::Kinematic);
    test.seconds(0.2);
    EXPECT_EQ(slot->story(), (Story{"trigger enter Card", "trigger stay Card"}))
        << "gaining a body is no new contact";
    rigid.setEnabled(false);
    EXPECT_EQ(slot->story().back(), "trigger exit Card");
    test.seconds(0.2);
    // While its body is off, the collider must not return to the world as the bodyless one it was
    // before.
    EXPECT_EQ(slot->story().back(), "trigger exit Card");
    rigid.setEnabled(true);
    test.seconds(0.2);
    EXPECT_EQ(slot->story(), (Story{"trigger enter Card", "trigger stay Card", "trigger exit Card",
                                    "trigger enter Card", "trigger stay Card"}));
}

TEST_F(SwitchingOff, ChangingTheBodyTypeKeepsTheContact) {
    ASSERT_NO_FATAL_FAILURE(buildTouching());
    RigidBody2D& rigid = body(*cardObject, RigidBody2D::BodyType::Static);
    for (auto type :
         {RigidBody2D::BodyType::Dynamic, RigidBody2D::BodyType::Kinematic, RigidBody2D::BodyType::Static}) {
        rigid.setBodyType(type);
        // Set before any time passes under the new type; otherwise the dynamic card would fall
        // away and end the contact by itself.
        rigid.setGravityScale(0);
        test.seconds(0.1);
    }
    // An exit and a new enter at any of the three changes would lengthen this story.
    EXPECT_EQ(slot->story(), (Story{"trigger enter Card", "trigger stay Card"}));
}

TEST_F(SwitchingOff, AnUnloadedSceneTellsOnlyTheObjectsThatSurviveIt) {
    ASSERT_NO_FATAL_FAILURE(buildTouching());
    test.engine().keepAcrossLoads(*cardObject);
    // Kept outside the journal, because the slot and its journal go with the old scene and cannot
    // be read after the load.
    bool slotHeardExit = false;
    slot->reaction = [&](ContactJournal&, const ContactJournal::Entry& entry, Collider2D&) {
        slotHeardExit = slotHeardExit || entry.what.find("exit") != std::string::npos;
    };
    test.addScene("Next", [](Scene&) {});
    test.engine().loadScene("Next");
    // One frame lets the requested load take place.
    test.frames(1);
    EXPECT_FALSE(slotHeardExit);
    EXPECT_EQ(card->story().back(), "trigger exit Slot");
    std::size_t cardHeard = card->entries.size();
    test.seconds(0.2);
    // The exit is told once, and no stays follow from a slot that no longer exists.
    EXPECT_EQ(card->entries.size(), cardHeard);
}
