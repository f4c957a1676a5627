// One headless frame (update and draw) of the solar system with its small planets
// circling the sun, against its floor: the same frame on a still background,
// where no orbit ticks. The ratio is what the orbits cost a frame.
#include "Scenes/SceneCatalog.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/render/Surface.h"
#include "tests/support/HeadlessApp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace perico;
using Watch = std::chrono::steady_clock;

namespace {

// The solar system as the app shows it, past the overlay's first second.
struct SolarSystem : test::HeadlessApp {
    explicit SolarSystem(bool still) {
        if (still)
            SaveOpenPlayerData::SetString(std::string(ClavesGuardado::DynamicStaticBackground.nombre),
                                          "Static");
        SceneCatalog::addAll(engine().sceneLoader());
        engine().startWith("SistemaSolar");
        for (int i = 0; i < 60; ++i)
            host().frame();
        host().render();
    }

    double frameMs() {
        const auto start = Watch::now();
        host().frame();
        host().draw();
        return std::chrono::duration<double, std::milli>(Watch::now() - start).count();
    }
};

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

double stillFloorMs() {
    SolarSystem still(true);
    std::vector<double> frames;
    for (int i = 0; i < 60; ++i)
        frames.push_back(still.frameMs());
    return median(frames);
}

void BM_SolarSystemFrameWithOrbits(benchmark::State& state) {
    const double floor = stillFloorMs();
    SolarSystem moving(false);
    std::vector<double> frames;
    for (auto _ : state) {
        const double ms = moving.frameMs();
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    const double frame = median(frames);
    state.counters["median_ms"] = frame;
    state.counters["still_floor_ms"] = floor;
    state.counters["ratio"] = frame / floor;
}
BENCHMARK(BM_SolarSystemFrameWithOrbits)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
