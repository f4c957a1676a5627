// The window host under whatever display DISPLAY names: run it under Xvfb with a
// software GL renderer
//   xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 build/release/bench/bench_window_frame
// Skipped with no display.
// - windowFrame: a frame drawn and presented (update, draw, present), no vsync.
// - stillScreen / hiddenWindow: the share of a core the process takes while a scene
//   that has come to rest is shown untouched, or its window is hidden, and how many
//   frames it presents a second, beside the same figures of a bare SDL program that
//   draws once and then waits for events (the floor), measured in the same run.
#include "Scenes/SceneCatalog.h"
#include "Scripts/MainScene/sistemaSolar/RotacionDePlanetas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "platform/host/WindowHost.h"
#include "tests/support/TestPlatform.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace perico;

namespace {

constexpr int warmFrames = 30;      // loading and first rasterising, not timed
constexpr int timedFrames = 240;    // one run a scene: the app quits at its end
constexpr double settleSeconds = 4; // a scene's opening animations and cover end
constexpr double idleSeconds = 3;

using Clock = std::chrono::steady_clock;

double processSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool haveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no display: run under xvfb-run");
    return false;
}

void windowFrame(benchmark::State& state, const std::string& scene) {
    if (!haveDisplay(state)) return;
    SdlRuntime sdl(true);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0"); // the drawing's own time, not the display's rate
    test::TestPlatform fixture;
    Engine engine(fixture.platform());
    addStandardSystems(engine);
    WindowHost host(engine, "bench", 1280, 720);
    SceneCatalog::addAll(engine.sceneLoader());
    engine.startWith(scene);
    for (auto _ : state) {
        std::uint64_t first = 0;
        Clock::time_point start;
        host.run([&] {
            if (host.presented() == warmFrames) first = host.presented(), start = Clock::now();
            if (first && host.presented() == first + timedFrames) engine.quit();
        });
        state.SetIterationTime(since(start) / timedFrames);
    }
}

void reportIdle(benchmark::State& state, double cpu, double presents, double wall) {
    state.counters["core_percent"] = 100 * cpu / wall;
    state.counters["presents_per_s"] = presents / wall;
    state.SetIterationTime(wall);
}

struct Idle {
    std::string scene;
    bool hidden = false;          // the window unmapped once the scene has settled
    bool stillBackground = false; // the settings' still background chosen (the planets stop)
};

// The scene left alone, after it has settled.
void idleWindow(benchmark::State& state, const Idle& idle) {
    if (!haveDisplay(state)) return;
    SdlRuntime sdl(true);
    test::TestPlatform fixture;
    if (idle.stillBackground)
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::DynamicStaticBackground.nombre),
                                      RotacionDePlanetas::fondoEstatico);
    Engine engine(fixture.platform());
    addStandardSystems(engine);
    WindowHost host(engine, "bench", 1280, 720);
    SceneCatalog::addAll(engine.sceneLoader());
    engine.startWith(idle.scene);
    for (auto _ : state) {
        Clock::time_point opened = Clock::now(), start;
        double cpu = 0;
        std::uint64_t presents = 0;
        bool measuring = false;
        host.run([&] {
            if (!measuring && since(opened) >= settleSeconds) {
                if (idle.hidden) SDL_HideWindow(host.sdl());
                measuring = true;
                start = Clock::now(), cpu = processSeconds(), presents = host.presented();
            }
            if (measuring && since(start) >= idleSeconds) engine.quit();
        });
        reportIdle(state, processSeconds() - cpu, static_cast<double>(host.presented() - presents),
                   since(start));
    }
}

// The floor: a bare SDL window that draws its picture once and then only waits.
void bareWaitingWindow(benchmark::State& state, bool hidden) {
    if (!haveDisplay(state)) return;
    SdlRuntime sdl(true);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    for (auto _ : state) {
        double presents = 0;
        auto present = [&] {
            SDL_SetRenderDrawColor(renderer, 240, 240, 250, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            ++presents;
        };
        present();
        if (hidden) SDL_HideWindow(window);
        Clock::time_point start = Clock::now();
        double cpu = processSeconds();
        presents = 0;
        SDL_Event event;
        while (since(start) < idleSeconds)
            if (SDL_WaitEventTimeout(&event, 100) && event.type == SDL_WINDOWEVENT &&
                event.window.event == SDL_WINDOWEVENT_EXPOSED)
                present();
        reportIdle(state, processSeconds() - cpu, presents, since(start));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

BENCHMARK_CAPTURE(windowFrame, Welcome, std::string("WELCOME"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(windowFrame, Lesson, std::string("LeccionMaMeMiMoMu"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(windowFrame, SolarSystem, std::string("SistemaSolar"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(bareWaitingWindow, StillFloor, false)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(idleWindow, StillAjustes, Idle{"Ajustes", false, true})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
// The default moving background: its planets move visibly, so it draws.
BENCHMARK_CAPTURE(idleWindow, AjustesPlanetsMoving, Idle{"Ajustes", false, false})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(idleWindow, Welcome, Idle{"WELCOME", false, false})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(idleWindow, TablesMenu, Idle{"Menu Tablas", false, false})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(bareWaitingWindow, HiddenFloor, true)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(idleWindow, HiddenAjustes, Idle{"Ajustes", true, false})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
