// The flying parrot and the runner in full play: one engine step of 0.02 s (the
// behaviours, one physics step and its contacts, no drawing) and one headless
// frame (update and software drawing). The game is kept going: a parrot that
// lost is set flying again, a runner that falls is put back above the blocks.
// Floors: the game's own bodies (copied from its world once it is in play) stepped
// in a bare Box2D world, those that are not falling moved by hand each step, and
// the frame of a scene with nothing but the camera; each game benchmark prints its
// time over its floor's as "x_floor".
#include "Scenes/SceneCatalog.h"
#include "Scripts/Juegos/JuegoPajaroVolador/PlayerPajaroVolador.h"
#include "Scripts/Juegos/JuegoPerico/PericoControl.h"
#include "platform/core/RectTransform.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/services/Clock.h"
#include "platform/world/Camera.h"
#include "tests/support/HeadlessApp.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

using namespace perico;

namespace {

// A headless app in one of the games, played for a few seconds first.
class Game {
  public:
    explicit Game(const std::string& scene) {
        SceneCatalog::addAll(app_.engine().sceneLoader());
        app_.engine().startWith(scene);
        parrot_ = app_.engine().find(scene == "PericoGame" ? "Perico" : "PajaroVolador");
        for (int i = 0; i < 300; ++i)
            step();
    }

    // One step of play with the child's presses and the revival.
    void play() {
        Input& input = *app_.engine().system<Input>();
        if (steps_ % 40 == 0) input.pressKey(Key::UpArrow);
        if (steps_ % 40 == 1) input.releaseKey(Key::UpArrow);
        ++steps_;
        keepPlaying();
    }
    void step() {
        play();
        app_.engine().frame(Clock::fixedStep);
    }
    void frame() {
        play();
        app_.host().frame();
        app_.host().draw();
    }
    const b2World& solver() { return PhysicsWorld::of(app_.engine()).solver(); }

  private:
    void keepPlaying() {
        auto& body = *parrot_->getComponent<RigidBody2D>();
        if (PlayerPajaroVolador::perdioUserPajaroVolador && parrot_->getComponent<PlayerPajaroVolador>() &&
            !parrot_->getComponent<PlayerPajaroVolador>()->isInvoking("contadorIniciaJuego")) {
            PlayerPajaroVolador::perdioUserPajaroVolador = false;
            body.setBodyType(RigidBody2D::BodyType::Dynamic);
            if (auto* bar = app_.engine().find("VidaPajaroVolador")) bar->rect().setAnchoredPosition({0, 0});
        }
        Vec3 at = parrot_->transform().position();
        if (parrot_->getComponent<PericoControl>() && at.y < -5) {
            parrot_->transform().setPosition({at.x, 3, at.z});
            body.setVelocity({body.velocity().x, 0});
        }
    }

    test::HeadlessApp app_;
    SceneObject* parrot_ = nullptr;
    long steps_ = 0;
};

// A game's bodies in a bare solver: each body with its type, pose, velocity and
// fixtures; the dynamic ones fall and are pushed up now and then as a tap does,
// the others (blocks, columns, items) are moved by hand each step as the game's
// scrolling moves them.
class BareSolver {
  public:
    explicit BareSolver(const b2World& game) : world_(game.GetGravity()) {
        for (const b2Body* body = game.GetBodyList(); body; body = body->GetNext()) {
            b2BodyDef def;
            def.type = body->GetType();
            def.position = body->GetPosition();
            def.angle = body->GetAngle();
            def.linearVelocity = body->GetLinearVelocity();
            def.gravityScale = body->GetGravityScale();
            def.fixedRotation = body->IsFixedRotation();
            def.enabled = body->IsEnabled();
            b2Body* copy = world_.CreateBody(&def);
            for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
                b2FixtureDef shape;
                shape.shape = fixture->GetShape();
                shape.density = fixture->GetDensity();
                shape.friction = fixture->GetFriction();
                shape.restitution = fixture->GetRestitution();
                shape.isSensor = fixture->IsSensor();
                shape.filter = fixture->GetFilterData();
                copy->CreateFixture(&shape);
            }
            (def.type == b2_dynamicBody ? falling_ : moving_).push_back(copy);
        }
    }

    void step() {
        for (b2Body* body : moving_) {
            b2Vec2 p = body->GetPosition();
            p.x -= 2.5f * 0.02f;
            if (p.x < -12) p.x = 12;
            body->SetTransform(p, body->GetAngle());
        }
        if (++steps_ % 40 == 0)
            for (b2Body* body : falling_)
                body->SetLinearVelocity({body->GetLinearVelocity().x, 5});
        world_.Step(0.02f, PhysicsWorld::velocityIterations, PhysicsWorld::positionIterations);
        for (b2Body* body : falling_)
            benchmark::DoNotOptimize(body->GetPosition());
    }
    std::size_t bodies() const { return falling_.size() + moving_.size(); }

  private:
    b2World world_;
    std::vector<b2Body*> falling_, moving_;
    int steps_ = 0;
};

// A frame of a scene with nothing but the camera: clearing and keeping the surface.
class EmptyApp {
  public:
    EmptyApp() {
        app_.engine().sceneLoader().add(
            "Empty", [](Scene& scene) { scene.createObject("Camera").addComponent<Camera>(); });
        app_.engine().startWith("Empty");
    }
    void frame() {
        app_.host().frame();
        app_.host().draw();
    }

  private:
    test::HeadlessApp app_;
};

// Seconds per run of the floor, averaged over `runs`.
template <class Work> double secondsPer(int runs, Work&& work) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

// Runs the benchmark's loop and prints its time per iteration over the floor's as "x_floor".
template <class Work> void againstFloor(benchmark::State& state, double floorSeconds, Work&& work) {
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        work();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["x_floor"] = seconds / static_cast<double>(state.iterations()) / floorSeconds;
}

double frameFloor() {
    EmptyApp floor;
    return secondsPer(60, [&] { floor.frame(); });
}

void runStep(benchmark::State& state, const std::string& scene) {
    Game game(scene);
    BareSolver copy(game.solver());
    double floor = secondsPer(5000, [&] { copy.step(); });
    state.counters["bodies"] = static_cast<double>(copy.bodies());
    againstFloor(state, floor, [&] { game.step(); });
}

void runFrame(benchmark::State& state, const std::string& scene) {
    double floor = frameFloor();
    Game game(scene);
    againstFloor(state, floor, [&] { game.frame(); });
}

void BM_FlyingStep(benchmark::State& state) {
    runStep(state, "PajaroVoladorGame");
}
void BM_RunnerStep(benchmark::State& state) {
    runStep(state, "PericoGame");
}
void BM_FlyingFrame(benchmark::State& state) {
    runFrame(state, "PajaroVoladorGame");
}
void BM_RunnerFrame(benchmark::State& state) {
    runFrame(state, "PericoGame");
}

void BM_FloorEmptyFrame(benchmark::State& state) {
    EmptyApp floor;
    for (auto _ : state)
        floor.frame();
}

} // namespace

BENCHMARK(BM_FlyingStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RunnerStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FlyingFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorEmptyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
