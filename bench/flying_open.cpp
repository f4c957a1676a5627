// Opening the flying game from the games menu, visit after visit, as a child does:
// the longest frame (update and software drawing, 1280x720; as in the window, the
// frame that loads the scene is not drawn) of the game's first second, on the first
// visit and on the later ones, beside the median frame of its last quarter second
// (the game in play, its floor). Between visits the games menu runs for half a
// second. The game shows its dawn glow at some hours only, the hour drawn at random:
// the later visits are told apart by it.
#include "Scenes/SceneCatalog.h"
#include "tests/support/HeadlessApp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace perico;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int gameFrames = 60, menuFrames = 30, inPlayFrom = 45;

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double frameSeconds(test::HeadlessApp& app) {
    Clock::time_point start = Clock::now();
    app.host().frame();
    // As the window does, the frame that loads a scene is not drawn.
    if (!app.engine().sceneAwaitsStart()) app.host().draw();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool glowShown(test::HeadlessApp& app) {
    SceneObject* glow = app.engine().find("Atardecer");
    return glow && glow->activeInHierarchy();
}

struct Visits {
    std::vector<double> longest, inPlay;
};

void BM_OpenFlyingGame(benchmark::State& state) {
    test::HeadlessApp app;
    SceneCatalog::addAll(app.engine().sceneLoader());
    app.engine().startWith("MenuJuegos");
    for (int i = 0; i < menuFrames; ++i)
        frameSeconds(app);
    double first = 0;
    Visits dawn, rest;
    for (auto _ : state) {
        app.engine().loadScene("PajaroVoladorGame");
        double longest = 0;
        std::vector<double> inPlay;
        for (int i = 0; i < gameFrames; ++i) {
            double seconds = frameSeconds(app);
            longest = std::max(longest, seconds);
            if (i >= inPlayFrom) inPlay.push_back(seconds);
        }
        if (first == 0)
            first = longest;
        else {
            Visits& visits = glowShown(app) ? dawn : rest;
            visits.longest.push_back(longest);
            visits.inPlay.push_back(median(inPlay));
        }
        state.SetIterationTime(longest);
        app.engine().loadScene("MenuJuegos");
        for (int i = 0; i < menuFrames; ++i)
            frameSeconds(app);
    }
    state.counters["first_visit_longest_ms"] = first * 1e3;
    state.counters["later_longest_ms"] = median(rest.longest) * 1e3;
    state.counters["later_in_play_ms"] = median(rest.inPlay) * 1e3;
    state.counters["dawn_visits"] = static_cast<double>(dawn.longest.size());
    state.counters["dawn_longest_ms"] = median(dawn.longest) * 1e3;
    state.counters["dawn_in_play_ms"] = median(dawn.inPlay) * 1e3;
}
BENCHMARK(BM_OpenFlyingGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(25);

} // namespace
