// The flying parrot and the runner in full play: one engine step of 0.02 s (the
// behaviours, one physics step and its contacts, no drawing) and one headless
// frame (update and software drawing). The game is kept going: a parrot that
// lost is set flying again, a runner that falls is put back above the blocks.
// Floors: the same shapes stepped in a bare Box2D world, and the frame of a scene
// with nothing but the camera; each game benchmark prints its time over its
// floor's as "x_floor".
#include "Scenes/SceneCatalog.h"
#include "Scripts/Juegos/JuegoPajaroVolador/PlayerPajaroVolador.h"
#include "Scripts/Juegos/JuegoPerico/PericoControl.h"
#include "platform/core/Clock.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/render/Surface.h"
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
        for (int i = 0; i < 300; ++i) step();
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
        benchmark::DoNotOptimize(app_.host().render().pixel(0, 0));
    }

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

// The flying game's shapes in a bare solver: a falling circle sensor, four columns
// of two boxes and a gap sensor, and four food sensors, all moved by hand.
class BareSolver {
  public:
    BareSolver() : world_({0, -9.81f}) {
        b2BodyDef dynamicDef;
        dynamicDef.type = b2_dynamicBody;
        parrot_ = world_.CreateBody(&dynamicDef);
        b2CircleShape circle;
        circle.m_radius = 0.42f;
        b2FixtureDef sensor;
        sensor.shape = &circle;
        sensor.isSensor = true;
        sensor.density = 1;
        parrot_->CreateFixture(&sensor);
        for (int i = 0; i < 4; ++i) {
            float x = 6.0f * static_cast<float>(i) - 6;
            addStatic(x, 6.9f, 1.2f, 10, false);
            addStatic(x, -6.9f, 1.2f, 10, false);
            addStatic(x, 0, 0.3f, 3.8f, true);
            addStatic(x + 3, 0, 0.8f, 0.8f, true);
        }
    }

    void step() {
        for (b2Body* body : moving_) {
            b2Vec2 p = body->GetPosition();
            p.x -= 2.5f * 0.02f;
            if (p.x < -12) p.x = 12;
            body->SetTransform(p, 0);
        }
        if (++steps_ % 40 == 0) parrot_->SetLinearVelocity({0, 5});
        world_.Step(0.02f, 8, 3);
        benchmark::DoNotOptimize(parrot_->GetPosition());
    }

  private:
    void addStatic(float x, float y, float w, float h, bool isSensor) {
        b2BodyDef def;
        def.position = {x, y};
        b2Body* body = world_.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(w / 2, h / 2);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = isSensor;
        body->CreateFixture(&fixture);
        moving_.push_back(body);
    }

    b2World world_;
    b2Body* parrot_ = nullptr;
    std::vector<b2Body*> moving_;
    int steps_ = 0;
};

// A frame of a scene with nothing but the camera: clearing and keeping the surface.
class EmptyApp {
  public:
    EmptyApp() {
        app_.engine().sceneLoader().add("Empty", [](Scene& scene) { scene.createObject("Camera").addComponent<Camera>(); });
        app_.engine().startWith("Empty");
    }
    void frame() {
        app_.host().frame();
        benchmark::DoNotOptimize(app_.host().render().pixel(0, 0));
    }

  private:
    test::HeadlessApp app_;
};

// Seconds per run of the floor, averaged over `runs`.
template <class Work>
double secondsPer(int runs, Work&& work) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

// Runs the benchmark's loop and prints its time per iteration over the floor's as "x_floor".
template <class Work>
void againstFloor(benchmark::State& state, double floorSeconds, Work&& work) {
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) work();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["x_floor"] = seconds / static_cast<double>(state.iterations()) / floorSeconds;
}

double solverFloor() {
    BareSolver floor;
    return secondsPer(5000, [&] { floor.step(); });
}

double frameFloor() {
    EmptyApp floor;
    return secondsPer(60, [&] { floor.frame(); });
}

void runStep(benchmark::State& state, const std::string& scene) {
    double floor = solverFloor();
    Game game(scene);
    againstFloor(state, floor, [&] { game.step(); });
}

void runFrame(benchmark::State& state, const std::string& scene) {
    double floor = frameFloor();
    Game game(scene);
    againstFloor(state, floor, [&] { game.frame(); });
}

void BM_FlyingStep(benchmark::State& state) { runStep(state, "PajaroVoladorGame"); }
void BM_RunnerStep(benchmark::State& state) { runStep(state, "PericoGame"); }
void BM_FlyingFrame(benchmark::State& state) { runFrame(state, "PajaroVoladorGame"); }
void BM_RunnerFrame(benchmark::State& state) { runFrame(state, "PericoGame"); }

void BM_FloorBareSolverStep(benchmark::State& state) {
    BareSolver floor;
    for (auto _ : state) floor.step();
}

void BM_FloorEmptyFrame(benchmark::State& state) {
    EmptyApp floor;
    for (auto _ : state) floor.frame();
}

} // namespace

BENCHMARK(BM_FlyingStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RunnerStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorBareSolverStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FlyingFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorEmptyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
