// A frame of a headless run while an input script drags a finger for a very long
// time: the player keeps one step of the drag queued, so the cost stays that of
// a short drag however long the drag is.
#include "platform/host/InputScript.h"
#include "platform/host/InputScriptPlayer.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

using namespace perico;

namespace {

void BM_FrameDuringADrag(benchmark::State& state) {
    test::TestEngine test;
    test.start("A", [](Scene& scene) { scene.createObject("o"); });
    std::string script = "0 drag 1 1 200 200 " + std::to_string(state.range(0)) + "\n";
    test.engine().addSystem<InputScriptPlayer>(InputScript::parse(script));
    for (auto _ : state)
        test.frames(1);
}
// Seconds of drag: a second, a day, about thirty years.
BENCHMARK(BM_FrameDuringADrag)->Arg(1)->Arg(86400)->Arg(1000000000)->Unit(benchmark::kMicrosecond);

} // namespace
