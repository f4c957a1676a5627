// A frame of the window host (update, draw, present) for each of a few scenes, in
// whatever display DISPLAY names: run it under Xvfb with a software GL renderer
// (xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 build/release/bench/bench_window_frame)
// to see that the headless speed-ups cost the window nothing. Skipped with no display.
#include "Scenes/SceneCatalog.h"
#include "platform/core/Engine.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "platform/host/WindowHost.h"
#include "tests/support/TestPlatform.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace perico;

namespace {

constexpr int warmFrames = 30;       // loading and first rasterising, not timed
constexpr int timedFrames = 240;     // one run a scene: the app quits at its end

void windowFrame(benchmark::State& state, const std::string& scene) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    SdlRuntime sdl(true);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");   // the drawing's own time, not the display's rate
    test::TestPlatform fixture;
    Engine engine(fixture.platform());
    addStandardSystems(engine);
    WindowHost host(engine, "bench", 1280, 720);
    SceneCatalog::addAll(engine.sceneLoader());
    engine.startWith(scene);
    for (auto _ : state) {
        int frames = 0;
        std::chrono::steady_clock::time_point start;
        host.run([&] {
            if (++frames == warmFrames) start = std::chrono::steady_clock::now();
            if (frames == warmFrames + timedFrames) engine.quit();
        });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                               timedFrames);
    }
}

BENCHMARK_CAPTURE(windowFrame, Welcome, std::string("WELCOME"))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(windowFrame, Lesson, std::string("LeccionMaMeMiMoMu"))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(windowFrame, SolarSystem, std::string("SistemaSolar"))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
