/*
 * Steps a test engine frame by frame and checks when behaviours get their callbacks, when delayed
 * calls fire, when destruction and scene loads take effect, and what lookup, copying and
 * reparenting keep. A test fills a scene in the function given to start, then advances with frames
 * or seconds and compares the journal its Recorders wrote. Awake and enable have already run when
 * start returns, while a behaviour's own start waits for the next frame. Journals are often
 * cleared midway so that a comparison covers just the last steps.
 */
#include "platform/core/Behaviour.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

// Records every callback it gets into a shared journal, as "name:callback".
class Recorder : public Behaviour {
  public:
    // invoke finds its target by text, so a method has to be registered here under the name the
    // tests use. Without a journal the recorder stays silent and just counts updates.
    explicit Recorder(std::vector<std::string>* journal = nullptr) : journal_(journal) {
        registerCall("Ping", &Recorder::Ping);
        registerCall("Boom", &Recorder::Boom);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    // Counted and not noted, so the journals can be compared whole however many frames have run.
    void update() override { ++updates; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    // The frame number in the entry lets a test pin down the very frame in which a delayed call
    // ran.
    void Ping() { note("ping@" + std::to_string(sceneObject().engine().clock().frameCount())); }
    void Boom() { throw std::runtime_error("kaboom"); }

    int updates = 0;

  private:
    void note(const std::string& what) {
        if (journal_) journal_->push_back(objectName() + ":" + what);
    }
    std::vector<std::string>* journal_;
};

class Destroyer : public Behaviour {
  public:
    // Asks for destruction while the scene is still coming up, the earliest moment a behaviour can
    // do so.
    void awake() override { engine().destroy(sceneObject()); }
};

class SceneNameReader : public Behaviour {
  public:
    explicit SceneNameReader(std::string* seen) : seen_(seen) {}
    void awake() override { *seen_ = engine().activeSceneName(); }

  private:
    std::string* seen_;
};

class Thrower : public Behaviour {
  public:
    void update() override {
        // Counts before throwing, so calls shows whether update is still called after earlier
        // failures.
        ++calls;
        throw std::runtime_error("broken update");
    }
    int calls = 0;
};

using Journal = std::vector<std::string>;

} // namespace

TEST(Lifecycle, CallbacksRunInOrderAndInactiveObjectsWaitForActivation) {
    Journal journal; // outlives the engine, which reports teardown into it
    test::TestEngine test;
    Ref<SceneObject> sleeper;
    test.start("A", [&](Scene& scene) {
        scene.createObject("first").addComponent<Recorder>(&journal);
        SceneObject& late = scene.createObject("late");
        late.addComponent<Recorder>(&journal);
        // Switched off only after the component was added, yet no awake is expected: callbacks
        // wait until the function that fills the scene has returned.
        late.setActive(false);
        sleeper = late;
    });
    EXPECT_EQ(journal, (Journal{"first:awake", "first:enable"}));
    test.frames(1);
    EXPECT_EQ(journal.back(), "first:start");

    journal.clear();
    // Activation calls awake and enable at once, without waiting for a frame. Awake and start come
    // once in a behaviour's life: switching off and on again later adds just disable and enable.
    sleeper->setActive(true);
    EXPECT_EQ(journal, (Journal{"late:awake", "late:enable"}));
    test.frames(2);
    sleeper->setActive(false);
    sleeper->setActive(true);
    EXPECT_EQ(journal, (Journal{"late:awake", "late:enable", "late:start", "late:disable", "late:enable"}));
}

TEST(Lifecycle, SwitchedOffBehaviourGetsNoFrameCalls) {
    test::TestEngine test;
    Recorder* recorder = nullptr;
    test.start("A", [&](Scene& scene) { recorder = &scene.createObject("o").addComponent<Recorder>(); });
    test.frames(3);
    EXPECT_EQ(recorder->updates, 3);
    recorder->setEnabled(false);
    test.frames(3);
    EXPECT_EQ(recorder->updates, 3);
}

// The first frame still runs with the object alive, but start must not appear in the journal.
// Because enable was called, disable comes before destroy.
TEST(Lifecycle, ObjectDestroyedOnCreationIsNeverStarted) {
    Journal journal; // outlives the engine, which reports teardown into it
    test::TestEngine test;
    Ref<SceneObject> doomed;
    test.start("A", [&](Scene& scene) {
        SceneObject& object = scene.createObject("doomed");
        object.addComponent<Recorder>(&journal);
        object.addComponent<Destroyer>();
        doomed = object;
    });
    EXPECT_TRUE(doomed); // destruction waits for the end of the frame
    test.frames(1);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(journal, (Journal{"doomed:awake", "doomed:enable", "doomed:disable", "doomed:destroy"}));
}

TEST(Lifecycle, HandlesReadEmptyOnceDestroyed) {
    test::TestEngine test;
    Ref<SceneObject> parent;
    Ref<Recorder> childBehaviour;
    test.start("A", [&](Scene& scene) {
        SceneObject& p = scene.createObject("parent");
        childBehaviour = scene.createObject("child", &p).addComponent<Recorder>();
        parent = p;
    });
    // Destroying the parent takes the child along, so the handle to the child's behaviour must
    // empty too. Both still read as alive until the frame ends.
    test.engine().destroy(*parent);
    EXPECT_TRUE(parent && childBehaviour);
    test.frames(1);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(childBehaviour);
    // Use of an emptied handle throws and so does not reach the freed behaviour.
    EXPECT_THROW(childBehaviour->updates++, MissingObjectError);
}

TEST(DelayedCalls, FireInScheduleOrderWhileInactiveAndEndWithTheObject) {
    Journal journal; // outlives the engine, which reports teardown into it
    test::TestEngine test;
    Recorder* recorder = nullptr;
    test.start("A",
               [&](Scene& scene) { recorder = &scene.createObject("o").addComponent<Recorder>(&journal); });
    journal.clear();
    // A frame lasts 1/60 s, so 0.5 s falls due in frame 30: 29 frames stay silent and the next one
    // fires both calls.
    recorder->invoke("Ping", 0.5f);
    recorder->invoke("Ping", 0.5f); // the same name twice: both fire
    EXPECT_TRUE(recorder->isInvoking("Ping"));
    // Switching the object off writes a disable entry, cleared on the next line, but does not stop
    // the pending calls.
    recorder->sceneObject().setActive(false);
    journal.clear();
    test.frames(29);
    EXPECT_TRUE(journal.empty());
    test.frames(1);
    EXPECT_EQ(journal, (Journal{"o:ping@30", "o:ping@30"}));
    EXPECT_FALSE(recorder->isInvoking("Ping"));

    // The first call is cancelled by name and the second is still pending when the object is
    // destroyed. Two seconds go well past its due time of one second, so a call that outlived its
    // object would show in the journal or in the queue size.
    recorder->invoke("Ping", 1.0f);
    recorder->cancelInvoke("Ping");
    recorder->invoke("Ping", 1.0f);
    test.engine().destroy(recorder->sceneObject());
    journal.clear();
    test.seconds(2);
    EXPECT_EQ(journal, (Journal{"o:destroy"})); // inactive already: no disable
    EXPECT_EQ(test.engine().delayedCalls().size(), 0u);
}

TEST(DelayedCalls, CallsDueInOneFrameRunInScheduleOrder) {
    Journal journal; // outlives the engine, which reports teardown into it
    test::TestEngine test;
    Recorder *a = nullptr, *b = nullptr;
    test.start("A", [&](Scene& scene) {
        a = &scene.createObject("a").addComponent<Recorder>(&journal);
        b = &scene.createObject("b").addComponent<Recorder>(&journal);
    });
    test.frames(1);
    journal.clear();
    // Both delays end within the coming frame of about 0.0167 s. The call of b runs first because
    // it was scheduled first, although a's is due earlier.
    b->invoke("Ping", 0.01f);
    a->invoke("Ping", 0.005f);
    test.frames(1);
    EXPECT_EQ(journal, (Journal{"b:ping@2", "a:ping@2"}));
}

TEST(Scenes, LoadHappensAtEndOfFrameAndSurvivorsMoveAlong) {
    Journal journal; // outlives the engine, which reports teardown into it
    test::TestEngine test;
    std::string nameDuringCreation;
    Ref<SceneObject> keeper, local;
    test.addScene("B", [&](Scene& scene) {
        scene.createObject("reader").addComponent<SceneNameReader>(&nameDuringCreation);
    });
    test.start("A", [&](Scene& scene) {
        keeper = scene.createObject("keeper");
        keeper->addComponent<Recorder>(&journal);
        local = scene.createObject("local");
    });
    test.engine().keepAcrossLoads(*keeper);
    // Only notes the request: the name stays "A" until the frame has run. By the time the new
    // scene's objects awake the name is already "B", which the reader records.
    test.engine().loadScene("B");
    EXPECT_EQ(test.engine().activeSceneName(), "A");
    test.frames(1);
    EXPECT_EQ(test.engine().activeSceneName(), "B");
    EXPECT_EQ(nameDuringCreation, "B");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(local);
    EXPECT_EQ(test.engine().find("keeper"), keeper.get());
}

// A refused load leaves three traces: a log entry with the name, a higher count, and the old scene
// with its objects intact.
TEST(Scenes, UnknownSceneIsLoggedAndKeepsTheCurrentOne) {
    test::TestEngine test;
    test.start("A", [](Scene& scene) { scene.createObject("o"); });
    EXPECT_EQ(test.engine().refusedLoads(), 0u);
    test.engine().loadScene("Nowhere");
    test.frames(1);
    EXPECT_EQ(test.engine().activeSceneName(), "A");
    EXPECT_TRUE(test.platform().log().contains("Nowhere"));
    EXPECT_EQ(test.engine().refusedLoads(), 1u) << "a waiting cover can tell that no scene is coming";
    EXPECT_NE(test.engine().find("o"), nullptr);
}

// Each callback is guarded by itself, so the neighbour gets its three updates although the other
// object throws every frame. Three identical failures make one log entry, which keeps a fault
// repeated per frame from flooding the log.
TEST(ErrorBoundary, ExceptionIsLoggedOnceWithClassAndObjectAndTheAppGoesOn) {
    test::TestEngine test;
    Thrower* thrower = nullptr;
    Recorder* neighbour = nullptr;
    test.start("A", [&](Scene& scene) {
        thrower = &scene.createObject("Fragile").addComponent<Thrower>();
        neighbour = &scene.createObject("Sturdy").addComponent<Recorder>();
    });
    test.frames(3);
    EXPECT_EQ(thrower->calls, 3);
    EXPECT_EQ(neighbour->updates, 3);
    EXPECT_EQ(test.platform().log().count("Thrower on \"Fragile\" failed in update: broken update"), 1);

    // Delayed calls are guarded too; the message then names the registered call in place of
    // update.
    neighbour->invoke("Boom", 0);
    test.frames(1);
    EXPECT_TRUE(test.platform().log().contains("Recorder on \"Sturdy\" failed in Boom: kaboom"));
}

// Depth first means a1, a grandchild, comes before b, a direct child. An inactive object is left
// out unless true is passed. The path in find starts below the object it is called on.
TEST(Components, LookUpInChildrenIsDepthFirstAndSkipsInactive) {
    test::TestEngine test;
    SceneObject* root = nullptr;
    test.start("A", [&](Scene& scene) {
        root = &scene.createObject("root");
        SceneObject& a = scene.createObject("a", root);
        scene.createObject("a1", &a).addComponent<Recorder>();
        SceneObject& hidden = scene.createObject("hidden", root);
        hidden.addComponent<Recorder>();
        hidden.setActive(false);
        scene.createObject("b", root).addComponent<Recorder>();
    });
    auto names = [](const std::vector<Recorder*>& found) {
        std::vector<std::string> out;
        for (Recorder* r : found)
            out.push_back(r->objectName());
        return out;
    };
    EXPECT_EQ(names(root->getComponentsInChildren<Recorder>()), (std::vector<std::string>{"a1", "b"}));
    EXPECT_EQ(names(root->getComponentsInChildren<Recorder>(true)),
              (std::vector<std::string>{"a1", "hidden", "b"}));
    EXPECT_EQ(root->getComponentInChildren<Recorder>()->objectName(), "a1");
    EXPECT_EQ(root->find("a/a1")->name(), "a1");
    EXPECT_EQ(test.engine().findAll("hidden", true).size(), 1u);
    EXPECT_EQ(test.engine().find("hidden"), nullptr);
}

namespace {
class Card : public Behaviour {
  public:
    Ref<SceneObject> label;   // inside the template: must follow the copy
    Ref<SceneObject> outside; // outside the template: must stay
};
} // namespace

// References are sorted by where they point: one into the copied tree must lead to the copy's own
// Label, one leading out of it must still name the same object. The board is the template's parent
// and so counts as outside.
TEST(Objects, CopyOfTemplateKeepsComponentsAndReaimsInnerReferences) {
    test::TestEngine test;
    SceneObject* original = nullptr;
    SceneObject* board = nullptr;
    test.start("A", [&](Scene& scene) {
        board = &scene.createObject("Board");
        original = &scene.createObject("Card", board);
        Card& card = original->addComponent<Card>();
        card.label = scene.createObject("Label", original);
        card.outside = *board;
    });
    SceneObject& copy = test.engine().instantiate(*original, board);
    EXPECT_EQ(copy.name(), "Card(Clone)");
    Card* copied = copy.getComponent<Card>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->label.get(), copy.find("Label"));
    EXPECT_NE(copied->label.get(), original->find("Label"));
    EXPECT_EQ(copied->outside.get(), board);
    EXPECT_EQ(copy.parent(), board);
}

namespace {
class StepCounter : public Behaviour {
  public:
    void fixedUpdate() override { ++steps; }
    int steps = 0;
};
} // namespace

// 60 frames make one second, and 1 / 0.02 = 50 steps, so some frames run no step. The last step
// falls right at the end of frame 60, where a rounding error in the summed time would give 49.
TEST(Lifecycle, FixedStepsRunEveryTwoHundredthsOfASecond) {
    test::TestEngine test;
    StepCounter* counter = nullptr;
    test.start("A", [&](Scene& scene) { counter = &scene.createObject("o").addComponent<StepCounter>(); });
    test.frames(60);
    EXPECT_EQ(counter->steps, 50);
    EXPECT_NEAR(test.engine().clock().time(), 1.0, 1e-9);
}

TEST(Objects, SiblingOrderAndReparentingKeepWhatTheyPromise) {
    test::TestEngine test;
    SceneObject *parent = nullptr, *a = nullptr, *b = nullptr, *c = nullptr, *other = nullptr;
    test.start("A", [&](Scene& scene) {
        parent = &scene.createObject("parent");
        a = &scene.createObject("a", parent);
        b = &scene.createObject("b", parent);
        c = &scene.createObject("c", parent);
        other = &scene.createObject("other");
        // An offset and a scale of 2 make a wrong conversion visible when b moves under this
        // object.
        other->transform().setLocalPosition({100, 50, 0});
        other->transform().setLocalScale({2, 2, 1});
    });
    // The order goes from a, b, c to c, a, b, and then, with a sent to the end, to c, b, a.
    c->setAsFirstSibling();
    EXPECT_EQ(parent->child(0).name(), "c");
    EXPECT_EQ(a->siblingIndex(), 1);
    a->setAsLastSibling();
    EXPECT_EQ(parent->child(2).name(), "a");

    b->transform().setLocalPosition({120, 70, 0});
    // With true the object keeps its place in the world, so its local values change: the position
    // as worked out below, the scale to 0.5, since 2 * 0.5 = 1.
    b->setParent(other, true);
    EXPECT_NEAR(b->transform().position().x, 120, 1e-4);
    EXPECT_NEAR(b->transform().localPosition().x, 10, 1e-4); // (120 - 100) / 2
    EXPECT_NEAR(b->transform().lossyScale().x, 1, 1e-4);
    EXPECT_EQ(parent->childCount(), 2u);
    // b is now a child of other, so this would close a loop in the tree.
    EXPECT_THROW(other->setParent(b), std::logic_error);

    other->setActive(false);
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_TRUE(b->activeSelf());
}

namespace {
class KeepMe : public Behaviour {
  public:
    void awake() override { engine().keepAcrossLoads(sceneObject()); }
};
} // namespace

// KeepMe moves its object to the persistent scene during awake, while the engine is still going
// through the new scene's objects. If that walk lost its place, "second" would be skipped and its
// journal stay empty.
TEST(Scenes, AnObjectMovedToTheSurvivorsWhileItsSceneComesUpLeavesTheOthersStarting) {
    Journal journal;
    test::TestEngine test;
    test.start("A", [&](Scene& scene) {
        scene.createObject("first").addComponent<KeepMe>();
        scene.createObject("second").addComponent<Recorder>(&journal);
    });
    EXPECT_EQ(journal, (Journal{"second:awake", "second:enable"}));
    EXPECT_EQ(&test.engine().find("first")->scene(), &test.engine().persistentScene());
}
