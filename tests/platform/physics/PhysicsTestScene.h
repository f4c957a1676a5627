#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/RectTransform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InterfaceScaler.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace perico::test {

// Writes down every contact its object hears, and may act inside the handler.
class ContactJournal : public Behaviour, public ContactHandler {
  public:
    struct Entry {
        std::string what; // "trigger enter Slot", "collision stay Ground", ...
        std::string other;
        std::int64_t frame;
        Vec3 position; // the object's own world position at the time
        Vec3 scale;    // and its local scale
        std::vector<Vec2> points;
        Vec2 normal;
    };
    // Called inside each handler, after the entry is written.
    using Reaction = std::function<void(ContactJournal& self, const Entry& entry, Collider2D& other)>;

    void onTriggerEnter2D(Collider2D& other) override { note("trigger enter", other); }
    void onTriggerStay2D(Collider2D& other) override { note("trigger stay", other); }
    void onTriggerExit2D(Collider2D& other) override { note("trigger exit", other); }
    void onCollisionEnter2D(const Collision2D& collision) override { note("collision enter", collision); }
    void onCollisionStay2D(const Collision2D& collision) override { note("collision stay", collision); }
    void onCollisionExit2D(const Collision2D& collision) override { note("collision exit", collision); }

    // The entries with runs of equal stays folded into one: "enter, stay, exit".
    std::vector<std::string> story() const { return storyOf(entries); }
    static std::vector<std::string> storyOf(const std::vector<Entry>& entries) {
        std::vector<std::string> told;
        for (const Entry& entry : entries)
            if (told.empty() || entry.what.find("stay") == std::string::npos || told.back() != entry.what)
                told.push_back(entry.what);
        return told;
    }
    int count(const std::string& what) const {
        int found = 0;
        for (const Entry& entry : entries)
            found += entry.what == what;
        return found;
    }
    const Entry* first(const std::string& what) const {
        for (const Entry& entry : entries)
            if (entry.what == what) return &entry;
        return nullptr;
    }

    std::vector<Entry> entries;
    Reaction reaction;

  private:
    Entry& write(const std::string& phase, Collider2D& other) {
        Entry entry{phase + " " + other.objectName(),
                    other.objectName(),
                    engine().clock().frameCount(),
                    transform().position(),
                    transform().localScale(),
                    {},
                    {}};
        return entries.emplace_back(std::move(entry));
    }
    void react(Collider2D& other) {
        if (reaction) reaction(*this, entries.back(), other);
    }
    void note(const std::string& phase, Collider2D& other) {
        write(phase, other);
        react(other);
    }
    void note(const std::string& phase, const Collision2D& collision) {
        Entry& entry = write(phase, collision.collider());
        entry.points = collision.points();
        entry.normal = collision.normal();
        react(collision.collider());
    }
};

// A test engine with a physics world, and small builders for the objects the tests use.
class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() : world(*test.engine().system<PhysicsWorld>()) {}

    void build(std::function<void(Scene&)> builder) { test.start("Physics", std::move(builder)); }

    // A screen canvas with the given interface scale (pixels per interface unit).
    static SceneObject& canvas(Scene& scene, float scale) {
        SceneObject& root = scene.createInterfaceObject("Canvas");
        root.addComponent<Canvas>();
        root.addComponent<InterfaceScaler>().setReferenceResolution(scene.engine().screenSize() / scale);
        return root;
    }

    // An interface object at `at` interface units from the centre of `parent`, with a box of `size`.
    static SceneObject& uiBox(Scene& scene, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                              bool trigger) {
        SceneObject& object = scene.createInterfaceObject(name, &parent);
        object.rect().setSizeDelta(size);
        object.rect().setAnchoredPosition(at);
        auto& box = object.addComponent<BoxCollider2D>();
        box.setSize(size);
        box.setTrigger(trigger);
        return object;
    }

    // A world object at `at` with a box of `size`.
    static SceneObject& worldBox(Scene& scene, const std::string& name, Vec2 at, Vec2 size, bool trigger,
                                 SceneObject* parent = nullptr) {
        SceneObject& object = scene.createObject(name, parent);
        object.transform().setLocalPosition({at, 0});
        auto& box = object.addComponent<BoxCollider2D>();
        box.setSize(size);
        box.setTrigger(trigger);
        return object;
    }

    static RigidBody2D& body(SceneObject& object, RigidBody2D::BodyType type, float gravityScale = 1) {
        auto& rigid = object.addComponent<RigidBody2D>();
        rigid.setBodyType(type);
        rigid.setGravityScale(gravityScale);
        return rigid;
    }

    static ContactJournal& journal(SceneObject& object) { return object.addComponent<ContactJournal>(); }

    TestEngine test;
    PhysicsWorld& world;
};

} // namespace perico::test
