// The cost of one physics step with 100 bodies and 100 trigger areas: bodies piled
// in a box, trigger areas over them whose objects each hear their contacts. The
// triggers stand still, or scroll with their parent as the games' scenery does, so
// that every one of them is moved and tested against the others each step.

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody2D.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

using namespace perico;

namespace {

// Each callback costs one increment, so the bench measures finding and delivering contacts rather
// than what a handler does with them.
class ContactCounter : public Behaviour, public ContactHandler {
  public:
    void onTriggerEnter2D(Collider2D&) override { ++heard; }
    void onTriggerStay2D(Collider2D&) override { ++heard; }
    void onTriggerExit2D(Collider2D&) override { ++heard; }
    void onCollisionEnter2D(const Collision2D&) override { ++heard; }
    void onCollisionStay2D(const Collision2D&) override { ++heard; }
    long heard = 0;
};

// Gives the object a collider but no RigidBody2D, unlike the pieces, which get both.
void wall(Scene& scene, const char* name, Vec2 at, Vec2 size) {
    SceneObject& object = scene.createObject(name);
    object.transform().setLocalPosition({at, 0});
    object.addComponent<BoxCollider2D>().setSize(size);
}

void buildScene(Scene& scene) {
    wall(scene, "Floor", {0, -0.5f}, {14, 1});
    wall(scene, "WallLeft", {-7, 6}, {1, 14});
    wall(scene, "WallRight", {7, 6}, {1, 14});
    // Ten pieces to a row, by integer division: piece 37 is column 7, row 3, at x = -5 + 7.7 +
    // 0.15 = 2.85 and y = 1 + 3.3 = 4.3. The 0.05 shift per row keeps pieces from standing exactly
    // above one another.
    for (int i = 0; i < 100; ++i) {
        SceneObject& piece = scene.createObject("Piece");
        piece.transform().setLocalPosition(
            {-5.0f + (i % 10) * 1.1f + (i / 10) * 0.05f, 1.0f + (i / 10) * 1.1f, 0});
        // Odd pieces are boxes and even ones circles, fifty of each, all 0.6 across.
        if (i % 2)
            piece.addComponent<BoxCollider2D>().setSize({0.6f, 0.6f});
        else
            piece.addComponent<CircleCollider2D>().setRadius(0.3f);
        piece.addComponent<RigidBody2D>();
        piece.addComponent<ContactCounter>();
    }
    SceneObject& scroller = scene.createObject("Scenery");
    for (int i = 0; i < 100; ++i) {
        SceneObject& area = scene.createObject("Area", &scroller);
        // Positions are relative to the scenery, so moving that one parent carries all the areas.
        // The spacing of 1.1 by 0.6 exceeds the 0.8 by 0.4 size, so areas don't overlap each
        // other.
        area.transform().setLocalPosition({-5.0f + (i % 10) * 1.1f, 0.5f + (i / 10) * 0.6f, 0});
        auto& box = area.addComponent<BoxCollider2D>();
        box.setSize({0.8f, 0.4f});
        box.setTrigger(true);
        area.addComponent<ContactCounter>();
    }
}

class PhysicsBench {
  public:
    PhysicsBench() : platform_(options()), scope_(platform_), engine_(platform_) {
        world_ = &engine_.addSystem<PhysicsWorld>();
        engine_.sceneLoader().add("Bench", buildScene);
        engine_.startWith("Bench");
        scenery_ = engine_.find("Scenery");
        for (int i = 0; i < 150; ++i)
            step(false); // let the pile settle
    }
    ~PhysicsBench() { std::filesystem::remove_all(folder()); }

    void step(bool scroll) {
        // Set from the step count rather than added to, so the swing of 2 units either side never
        // drifts; a full swing takes about 126 steps. Settling leaves the count at 150, so the
        // first scrolled step lands at sin(7.5) * 2, about 1.88.
        if (scroll) scenery_->transform().setLocalPosition({std::sin(steps_ * 0.05f) * 2, 0, 0});
        // Called directly instead of through an engine frame, which keeps updates and drawing out
        // of the timing.
        world_->fixedStep(engine_);
        ++steps_;
    }

  private:
    static std::filesystem::path folder() {
        return std::filesystem::temp_directory_path() / "perico-bench-physics";
    }
    static PlatformOptions options() {
        PlatformOptions options;
        options.dataDir = folder();
        options.deviceIdentity = "Bench_Machine";
        options.seed = 1;
        options.headless = true;
        options.echoLog = false;
        return options;
    }

    // Declaration order matters: the scope and engine are built from the platform, and are
    // destroyed before it.
    Platform platform_;
    PlatformScope scope_;
    Engine engine_;
    PhysicsWorld* world_ = nullptr;
    SceneObject* scenery_ = nullptr;
    int steps_ = 0;
};

// The bench is built and settled before the loop starts, so neither is timed, and each run begins
// with a fresh pile.
void stepWith(benchmark::State& state, bool scroll) {
    PhysicsBench bench;
    for (auto _ : state)
        bench.step(scroll);
}

void BM_PhysicsStep(benchmark::State& state) {
    stepWith(state, false);
}
void BM_PhysicsStepScrollingTriggers(benchmark::State& state) {
    stepWith(state, true);
}

} // namespace

BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PhysicsStepScrollingTriggers)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
