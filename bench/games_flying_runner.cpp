// The flying parrot and the runner in full play: one engine step of 0.02 s (the
// behaviours, one physics step and its contacts, no drawing) and one headless
// frame (update and software drawing). The game is kept going: a parrot that
// lost is set flying again, a runner that falls is put back above the blocks.
// Floors: the same shapes stepped in a bare Box2D world, and the frame of a scene
// with nothing but the camera.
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

void BM_FlyingStep(benchmark::State& state) {
    Game game("PajaroVoladorGame");
    for (auto _ : state) game.step();
}
void BM_RunnerStep(benchmark::State& state) {
    Game game("PericoGame");
    for (auto _ : state) game.step();
}
void BM_FlyingFrame(benchmark::State& state) {
    Game game("PajaroVoladorGame");
    for (auto _ : state) game.frame();
}
void BM_RunnerFrame(benchmark::State& state) {
    Game game("PericoGame");
    for (auto _ : state) game.frame();
}

// The flying game's shapes in a bare solver: a falling circle sensor, four columns
// of two boxes and a gap sensor, and four food sensors, all moved by hand.
void BM_FloorBareSolverStep(benchmark::State& state) {
    b2World world({0, -9.81f});
    b2BodyDef dynamicDef;
    dynamicDef.type = b2_dynamicBody;
    b2Body* parrot = world.CreateBody(&dynamicDef);
    b2CircleShape circle;
    circle.m_radius = 0.42f;
    b2FixtureDef sensor;
    sensor.shape = &circle;
    sensor.isSensor = true;
    sensor.density = 1;
    parrot->CreateFixture(&sensor);
    std::vector<b2Body*> moving;
    auto addStatic = [&](float x, float y, float w, float h, bool isSensor) {
        b2BodyDef def;
        def.position = {x, y};
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(w / 2, h / 2);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = isSensor;
        body->CreateFixture(&fixture);
        moving.push_back(body);
    };
    for (int i = 0; i < 4; ++i) {
        float x = 6.0f * static_cast<float>(i) - 6;
        addStatic(x, 6.9f, 1.2f, 10, false);
        addStatic(x, -6.9f, 1.2f, 10, false);
        addStatic(x, 0, 0.3f, 3.8f, true);
        addStatic(x + 3, 0, 0.8f, 0.8f, true);
    }
    int steps = 0;
    for (auto _ : state) {
        for (b2Body* body : moving) {
            b2Vec2 p = body->GetPosition();
            p.x -= 2.5f * 0.02f;
            if (p.x < -12) p.x = 12;
            body->SetTransform(p, 0);
        }
        if (++steps % 40 == 0) parrot->SetLinearVelocity({0, 5});
        world.Step(0.02f, 8, 3);
        benchmark::DoNotOptimize(parrot->GetPosition());
    }
}

void BM_FloorEmptyFrame(benchmark::State& state) {
    test::HeadlessApp app;
    app.engine().sceneLoader().add("Empty", [](Scene& scene) { scene.createObject("Camera").addComponent<Camera>(); });
    app.engine().startWith("Empty");
    for (auto _ : state) {
        app.host().frame();
        benchmark::DoNotOptimize(app.host().render().pixel(0, 0));
    }
}

} // namespace

BENCHMARK(BM_FlyingStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RunnerStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorBareSolverStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FlyingFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorEmptyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
