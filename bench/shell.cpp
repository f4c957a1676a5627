// The shell's costs: a cold start (the perico process from launch to its first
// drawn frame, saved as a picture) and one headless frame of the welcome screen
// with its floating objects bouncing.
#include "Scenes/SceneCatalog.h"
#include "platform/render/Surface.h"
#include "tests/support/AppRun.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TemporaryFolder.h"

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

// The welcome scene as the app shows it, past the first frame's loading.
struct Welcome : test::HeadlessApp {
    Welcome() {
        SceneCatalog::addAll(engine().sceneLoader());
        engine().startWith("WELCOME");
        for (int i = 0; i < 60; ++i) host().frame();
        host().render();
    }
};

void BM_WelcomeFrame(benchmark::State& state) {
    Welcome welcome;
    for (auto _ : state) {
        welcome.host().frame();
        Surface shot = welcome.host().render();
        benchmark::DoNotOptimize(shot.pixel(0, 0));
    }
}
BENCHMARK(BM_WelcomeFrame)->Unit(benchmark::kMillisecond);

void BM_WelcomeUpdateOnly(benchmark::State& state) {
    Welcome welcome;
    for (auto _ : state) welcome.host().frame();
}
BENCHMARK(BM_WelcomeUpdateOnly)->Unit(benchmark::kMicrosecond);

} // namespace
