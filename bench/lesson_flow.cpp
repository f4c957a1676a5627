// Every frame drawn through a lesson test's screens, as a child sees them: the
// test's first stage for five seconds, then its finish screen zooming in. Prints
// the median, the 99th percentile and the worst frame (update and draw), and the
// process's peak memory so far (run one benchmark at a time to read it alone).
#include "platform/core/SceneObject.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/SceneShot.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

using namespace perico;

namespace {

constexpr int stageFrames = 300, finishFrames = 300;

void lessonFlow(benchmark::State& state, const std::string& test, const std::string& finish) {
    std::vector<double> frames;
    for (auto _ : state) {
        test::HeadlessApp app;
        test::SceneShot{"flow", "LeccionMaMeMiMoMu", test, true, "", 1}.setUp(app);
        std::vector<SceneObject*> screen = app.engine().findAll(finish, true);
        if (screen.empty()) throw std::runtime_error("no " + finish);
        for (int i = 0; i < stageFrames + finishFrames; ++i) {
            if (i == stageFrames) screen.front()->setActive(true);
            auto start = std::chrono::steady_clock::now();
            app.host().frame();
            app.host().draw();
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(frames.begin(), frames.end());
    auto at = [&](double share) { return frames[static_cast<std::size_t>(share * (frames.size() - 1))]; };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = frames.back();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

BENCHMARK_CAPTURE(lessonFlow, Listen, std::string("objetosEscuchar"), std::string("ScreenFinishEscuchar"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(lessonFlow, Order, std::string("objetosOrdenar"), std::string("ScreenFinishOrdenar"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
