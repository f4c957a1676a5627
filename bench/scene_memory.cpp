// Every scene's peak memory while it is drawn as a child sees it: each scene runs
// in a process of its own (a fork, so that no other scene's pictures count), loaded
// and drawn every frame for five seconds of play at 1280x720; the parent reads the
// child's peak resident size. The goal is 50 MB for each.
#include "tests/support/HeadlessApp.h"
#include "tests/support/SceneShot.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

using namespace perico;

namespace {

constexpr int framesDrawn = 300;

[[noreturn]] void runScene(const test::SceneShot& shot) {
    {
        test::HeadlessApp app;
        shot.setUp(app);
        for (int i = 0; i < framesDrawn; ++i) {
            app.host().frame();
            app.host().draw();
        }
    }
    std::_Exit(0);
}

void scenePeak(benchmark::State& state, const test::SceneShot& shot) {
    for (auto _ : state) {
        pid_t child = fork();
        if (child == 0) runScene(shot);
        int status = 0;
        rusage usage{};
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the scene's process failed");
            return;
        }
        state.counters["peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}

} // namespace

// The scenes are known only once every static of the app is made.
int main(int argc, char** argv) {
    for (const test::SceneShot& shot : test::SceneShot::all())
        benchmark::RegisterBenchmark(("ScenePeak/" + shot.label).c_str(),
                                     [shot](benchmark::State& state) { scenePeak(state, shot); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
