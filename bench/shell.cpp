// The shell's costs: a cold start (the perico process from launch to its first
// drawn frame, saved as a picture) and one headless frame of the welcome screen
// with its floating objects bouncing.
#include "Scenes/SceneCatalog.h"
#include "platform/core/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "platform/render/Surface.h"
#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPlatform.h"

#include <benchmark/benchmark.h>

using namespace perico;

namespace {

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    test::TemporaryFolder folder;
    std::string shot = (folder.path() / "first.png").string();
    for (auto _ : state) {
        auto run = test::AppRun::run(PERICO_BINARY, {"--headless", "--frames", "1", "--screenshot", shot,
                                                     "--data-dir", folder.path().string()});
        if (run.exitCode != 0) state.SkipWithError(run.errors.c_str());
    }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WelcomeFrame(benchmark::State& state) {
    SdlRuntime sdl(false);
    test::TestPlatform fixture;
    Engine engine(fixture.platform());
    addStandardSystems(engine);
    HeadlessHost host(engine, 1280, 720);
    SceneCatalog::addAll(engine.sceneLoader());
    engine.startWith("WELCOME");
    for (int i = 0; i < 60; ++i) host.frame();   // past the first frame's loading
    host.render();
    for (auto _ : state) {
        host.frame();
        Surface shot = host.render();
        benchmark::DoNotOptimize(shot.pixel(0, 0));
    }
}
BENCHMARK(BM_WelcomeFrame)->Unit(benchmark::kMillisecond);

void BM_WelcomeUpdateOnly(benchmark::State& state) {
    SdlRuntime sdl(false);
    test::TestPlatform fixture;
    Engine engine(fixture.platform());
    addStandardSystems(engine);
    HeadlessHost host(engine, 1280, 720);
    SceneCatalog::addAll(engine.sceneLoader());
    engine.startWith("WELCOME");
    for (auto _ : state) host.frame();
}
BENCHMARK(BM_WelcomeUpdateOnly)->Unit(benchmark::kMicrosecond);

} // namespace
