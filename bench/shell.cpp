// The shell's costs: one headless frame of the welcome screen with its floating
// objects bouncing (the cold start is in cold_start.cpp, beside its floor).
#include "Scenes/SceneCatalog.h"
#include "platform/render/Surface.h"
#include "tests/support/HeadlessApp.h"

#include <benchmark/benchmark.h>

using namespace perico;

namespace {

// The welcome scene as the app shows it, past the first frame's loading.
struct Welcome : test::HeadlessApp {
    Welcome() {
        SceneCatalog::addAll(engine().sceneLoader());
        engine().startWith("WELCOME");
        for (int i = 0; i < 60; ++i)
            host().frame();
        host().render();
    }
};

void BM_WelcomeFrame(benchmark::State& state) {
    Welcome welcome;
    for (auto _ : state) {
        welcome.host().frame();
        welcome.host().draw();
    }
}
BENCHMARK(BM_WelcomeFrame)->Unit(benchmark::kMillisecond);

void BM_WelcomeUpdateOnly(benchmark::State& state) {
    Welcome welcome;
    for (auto _ : state)
        welcome.host().frame();
}
BENCHMARK(BM_WelcomeUpdateOnly)->Unit(benchmark::kMicrosecond);

} // namespace
