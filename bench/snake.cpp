// One headless frame (update, physics and software drawing) of the snake game
// with a long snake: every part is a trigger area tested against the head, the
// fruit and the walls, and a sprite on the line through them. Its floor is the
// same frame with the three parts the game starts with; the ratio is printed.
#include "Scenes/SceneCatalog.h"
#include "Scripts/Juegos/JuegoSnake/PlayerSnake.h"
#include "platform/core/Engine.h"
#include "platform/render/Surface.h"
#include "tests/support/HeadlessApp.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

using namespace perico;

namespace {

std::map<int, double> medianSeconds;

// The grown parts lie on a spiral round the waiting head, clear of it.
void grow(PlayerSnake& snake, int parts) {
    while (static_cast<int>(snake.bodyParts.size()) < parts) {
        snake.AddBodyPart();
        const float turn = 0.35f * static_cast<float>(snake.bodyParts.size());
        const float radius = 4 + 0.25f * static_cast<float>(snake.bodyParts.size());
        snake.bodyParts.back()->transform().setPosition(
            {radius * std::cos(turn), radius * std::sin(turn), 0});
    }
}

void BM_SnakeFrame(benchmark::State& state) {
    test::HeadlessApp app;
    SceneCatalog::addAll(app.engine().sceneLoader());
    app.engine().startWith("SnakeGame");
    app.host().frame();
    grow(*app.engine().find("SnakeCabeza")->getComponent<PlayerSnake>(), static_cast<int>(state.range(0)));
    for (int i = 0; i < 30; ++i)
        app.host().frame();
    app.host().render();
    for (auto _ : state) {
        app.host().frame();
        app.host().draw();
    }
    state.counters["parts"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(BM_SnakeFrame)
    ->Arg(3)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    struct Medians : benchmark::ConsoleReporter {
        void ReportRuns(const std::vector<Run>& runs) override {
            for (const Run& run : runs)
                if (run.aggregate_name == "median")
                    medianSeconds[static_cast<int>(run.counters.at("parts"))] = run.GetAdjustedRealTime();
            ConsoleReporter::ReportRuns(runs);
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (medianSeconds.count(3) && medianSeconds.count(60))
        std::printf("60 parts against the 3 of the start: %.2fx\n", medianSeconds[60] / medianSeconds[3]);
    benchmark::Shutdown();
}
