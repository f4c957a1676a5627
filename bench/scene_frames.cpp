// One headless frame (update and draw, 1280x720) of every scene of the app,
// beside its floor: the same frame's drawing calls, recorded, replayed into the
// fastest software surface by a renderer that already holds every texture they
// draw from (the list is replayed once untimed first), so the floor is the copying
// alone, with no walk of the scene and no rasterising. Prints the frame, the update
// alone, the floor and the ratio (medians over the frames, each frame beside its own
// replay), and apart the cost of reading the frame back as a picture (only
// screenshots do).
#include "platform/render/Surface.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/SceneShot.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using namespace perico;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Replays drawing calls into a software surface with the fast renderer, its
// textures kept from one replay to the next.
class WarmReplay {
  public:
    WarmReplay()
        : target_(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(std::make_unique<Renderer>(SDL_CreateSoftwareRenderer(target_))) {}
    ~WarmReplay() {
        renderer_.reset();
        SDL_FreeSurface(target_);
    }
    WarmReplay(const WarmReplay&) = delete;
    WarmReplay& operator=(const WarmReplay&) = delete;

    void draw(const DrawList& list) {
        renderer_->startFrame(frame_++);
        list.replay(*renderer_);
        renderer_->endFrame();
    }

  private:
    SDL_Surface* target_;
    std::unique_ptr<Renderer> renderer_;
    std::int64_t frame_ = 0;
};

void sceneFrame(benchmark::State& state, const test::SceneShot& shot) {
    test::HeadlessApp app;
    shot.setUp(app);
    DrawList list;
    app.host().renderer().record(&list);
    app.host().render();
    app.host().renderer().record(nullptr);
    app.host().render(); // warm the caches, as a running app has them
    WarmReplay floor;
    floor.draw(list);

    // Each frame is timed beside its own replay, and the figures are medians over the
    // frames: a frame that another process on the machine delays counts as one frame.
    std::vector<double> updates, replays, totals, ratios;
    double capture = 0;
    int captures = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        app.host().frame();
        Clock::time_point updated = Clock::now();
        app.host().draw();
        Clock::time_point drawn = Clock::now();
        // The floor replays what this very frame drew: a scene on the move draws
        // other calls than its first frame did. Drawn again untimed, nothing changed.
        list.clear();
        app.host().renderer().record(&list);
        app.host().draw();
        app.host().renderer().record(nullptr);
        floor.draw(list); // every texture the calls draw from is made
        Clock::time_point replayFrom = Clock::now();
        floor.draw(list);
        Clock::time_point replayed = Clock::now();
        state.SetIterationTime(seconds(start, drawn));
        updates.push_back(seconds(start, updated));
        totals.push_back(seconds(start, drawn));
        replays.push_back(seconds(replayFrom, replayed));
        ratios.push_back(replays.back() > 0 ? totals.back() / replays.back() : 0);
        if (state.iterations() % 8 == 0) { // now and then, not to crowd the frames' time
            Clock::time_point before = Clock::now();
            Surface picture = app.host().renderer().capture();
            benchmark::DoNotOptimize(picture.pixel(0, 0));
            capture += seconds(before, Clock::now());
            ++captures;
        }
    }
    state.counters["frame_ms"] = median(totals) * 1e3;
    state.counters["update_ms"] = median(updates) * 1e3;
    state.counters["floor_ms"] = median(replays) * 1e3;
    state.counters["ratio"] = median(ratios);
    state.counters["capture_ms"] = captures > 0 ? capture / captures * 1e3 : 0;
}

// One lesson and one planet menu stand for the rest of their family.
bool standsForItsFamily(const std::string& label) {
    auto starts = [&](const char* prefix) { return label.rfind(prefix, 0) == 0; };
    if (starts("Leccion")) return starts("LeccionMaMeMiMoMu");
    if (starts("Nivel ")) return label == "Nivel Tierra";
    return true;
}

} // namespace

// The scenes are known only once every static of the app is made, so they are
// registered here rather than while statics are made.
int main(int argc, char** argv) {
    for (const test::SceneShot& shot : test::SceneShot::all())
        if (standsForItsFamily(shot.label))
            benchmark::RegisterBenchmark(("SceneFrame/" + shot.label).c_str(),
                                         [shot](benchmark::State& state) { sceneFrame(state, shot); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
