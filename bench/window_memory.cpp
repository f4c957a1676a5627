// Every scene's peak memory in a real window, split into the part the graphics
// driver takes whatever is drawn and the part that is ours. Run it under Xvfb with
// a software GL renderer, as bench_window_frame:
//   xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 build/release/bench/bench_window_memory
// Skipped with no display. Each run is a process of its own (a fork, so that no other
// scene's pictures count), its peak resident size read by the parent:
// - DriverFloor: a bare SDL program that opens the same window and renderer and
//   presents a full-window picture every frame for as long as a scene runs;
// - WindowPeak/<scene>: the app's window host showing the scene as a child sees it,
//   then left running for three seconds (drawing whenever its picture changes).
//   `ours_mb` is its peak less the floor's, measured in the same run;
// - HeadlessPeak/<scene>: the same scene drawn headless, every frame, for comparison.
#include "platform/core/Engine.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "platform/host/WindowHost.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/SceneShot.h"
#include "tests/support/TestPlatform.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

using namespace perico;

namespace {

constexpr int width = 1280, height = 720;
constexpr double runSeconds = 3;
constexpr int headlessFrames = 180;

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double floorMb = 0; // the driver's floor of this run

// Runs `work` in a child process; the child's peak resident size in MB, or 0 if it failed.
double childPeakMb(const std::function<void()>& work) {
    pid_t child = fork();
    if (child == 0) {
        work();
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void bareWindow() {
    SdlRuntime sdl(true);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    Clock::time_point start = Clock::now();
    while (since(start) < runSeconds) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 240, 240, 250, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

void sceneWindow(const test::SceneShot& shot) {
    SdlRuntime sdl(true);
    test::TestPlatform fixture;
    Engine engine(fixture.platform());
    addStandardSystems(engine);
    WindowHost host(engine, "bench", width, height);
    shot.setUp(engine, [&] { host.frame(); });
    Clock::time_point start = Clock::now();
    host.run([&] {
        if (since(start) >= runSeconds) engine.quit();
    });
}

void sceneHeadless(const test::SceneShot& shot) {
    test::HeadlessApp app(width, height);
    shot.setUp(app);
    for (int i = 0; i < headlessFrames; ++i) {
        app.host().frame();
        app.host().draw();
    }
}

bool haveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no display: run under xvfb-run");
    return false;
}

void driverFloor(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    for (auto _ : state)
        floorMb = childPeakMb(bareWindow);
    if (floorMb == 0) state.SkipWithError("the bare window's process failed");
    state.counters["peak_mb"] = floorMb;
}

void windowPeak(benchmark::State& state, const test::SceneShot& shot) {
    if (!haveDisplay(state)) return;
    double peak = 0;
    for (auto _ : state)
        peak = childPeakMb([&] { sceneWindow(shot); });
    if (peak == 0) return state.SkipWithError("the scene's process failed");
    state.counters["peak_mb"] = peak;
    state.counters["floor_mb"] = floorMb;
    state.counters["ours_mb"] = peak - floorMb;
}

void headlessPeak(benchmark::State& state, const test::SceneShot& shot) {
    double peak = 0;
    for (auto _ : state)
        peak = childPeakMb([&] { sceneHeadless(shot); });
    if (peak == 0) return state.SkipWithError("the scene's process failed");
    state.counters["peak_mb"] = peak;
}

// One lesson, one planet menu and one table stand for the rest of their family.
bool standsForItsFamily(const std::string& label) {
    auto starts = [&](const char* prefix) { return label.rfind(prefix, 0) == 0; };
    if (starts("Leccion")) return starts("LeccionMaMeMiMoMu");
    if (starts("Nivel ")) return label == "Nivel Tierra";
    if (starts("TablaDel ")) return label == "TablaDel 7";
    return true;
}

} // namespace

// The scenes are known only once every static of the app is made. A peak is one
// figure: each runs once, whatever repetitions are asked for.
int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("DriverFloor", driverFloor)
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
    for (const test::SceneShot& shot : test::SceneShot::all()) {
        if (!standsForItsFamily(shot.label)) continue;
        benchmark::RegisterBenchmark(("WindowPeak/" + shot.label).c_str(),
                                     [shot](benchmark::State& state) { windowPeak(state, shot); })
            ->Iterations(1)
            ->Repetitions(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("HeadlessPeak/" + shot.label).c_str(),
                                     [shot](benchmark::State& state) { headlessPeak(state, shot); })
            ->Iterations(1)
            ->Repetitions(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
