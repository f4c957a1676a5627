// A cold start: the perico process from launch to its first frame saved as a PNG,
// beside its floor, a bare SDL program (bench/floor) that loads the same pictures
// and fonts, draws the same first frame (recorded here beforehand) and saves it.
#include "Scenes/SceneCatalog.h"
#include "platform/render/Surface.h"
#include "tests/support/AppRun.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

using namespace perico;

namespace {

constexpr int width = 1280, height = 720;

int channel(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f); }

std::string colour(const Color& c) {
    return std::to_string(channel(c.r)) + '\t' + std::to_string(channel(c.g)) + '\t' + std::to_string(channel(c.b)) +
           '\t' + std::to_string(channel(c.a));
}

// The box around some screen points, y down, as X Y W H.
Rect box(const std::vector<Vec2>& points) {
    Vec2 lo = points.front(), hi = points.front();
    for (Vec2 p : points) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    return {lo.x, height - hi.y, hi.x - lo.x, hi.y - lo.y};
}

std::string boxText(const Rect& r) {
    return std::to_string(r.x) + '\t' + std::to_string(r.y) + '\t' + std::to_string(r.width) + '\t' +
           std::to_string(r.height);
}

std::string pictureLine(const DrawCall& call, const Rect& to) {
    int w = std::max(1, static_cast<int>(std::lround(to.width / std::max(call.source.width, 1e-4f))));
    int h = std::max(1, static_cast<int>(std::lround(to.height / std::max(call.source.height, 1e-4f))));
    Rect s = call.source;
    int sx = static_cast<int>(std::lround(s.x * w)), sy = static_cast<int>(std::lround((1 - s.y - s.height) * h));
    int sw = std::max(1, static_cast<int>(std::lround(s.width * w))), sh = std::max(1, static_cast<int>(std::lround(s.height * h)));
    return "picture\t" + call.picture->path().string() + '\t' + std::to_string(w) + '\t' + std::to_string(h) + '\t' +
           std::to_string(sx) + '\t' + std::to_string(sy) + '\t' + std::to_string(sw) + '\t' + std::to_string(sh) +
           '\t' + boxText(to) + '\t' + colour(call.color);
}

std::string textLine(const DrawCall& call, FontCache& fonts) {
    Vec2 scale = call.toScreen.axisScale();
    Rect area = box({call.toScreen.apply(call.area.min()), call.toScreen.apply(call.area.max())});
    return "text\t" + fonts.fileFor(call.face.style, call.face.typeface).string() + '\t' +
           std::to_string(std::lround(call.width * scale.y)) + '\t' +
           std::to_string(std::max(1, static_cast<int>(std::floor(call.area.width * scale.x)))) + '\t' +
           std::to_string(call.align.x) + '\t' + std::to_string(call.align.y) + '\t' + boxText(area) + '\t' +
           colour(call.color) + '\t' + call.text;
}

// Writes the app's first frame as the floor program reads it.
void writeFirstFrame(const std::filesystem::path& file) {
    test::HeadlessApp app(width, height);
    SceneCatalog::addAll(app.engine().sceneLoader());
    app.engine().startWith(SceneCatalog::firstScene());
    app.host().frame();
    DrawList list;
    app.host().renderer().record(&list);
    app.host().render();
    std::ofstream out(file);
    out << width << '\t' << height << '\n';
    for (const DrawCall& call : list.calls()) {
        switch (call.kind) {
        case DrawCall::Kind::Clear: out << "clear\t" << colour(call.color) << '\n'; break;
        case DrawCall::Kind::Quad: out << "fill\t" << boxText(box(call.points)) << '\t' << colour(call.color) << '\n'; break;
        case DrawCall::Kind::Picture: out << pictureLine(call, box(call.points)) << '\n'; break;
        case DrawCall::Kind::Polygon:
            if (call.picture) out << pictureLine(call, box(call.points)) << '\n';
            else out << "fill\t" << boxText(box(call.points)) << '\t' << colour(call.color) << '\n';
            break;
        case DrawCall::Kind::Line:
        case DrawCall::Kind::Mesh: out << "fill\t" << boxText(box(call.points)) << '\t' << colour(call.color) << '\n'; break;
        case DrawCall::Kind::Text: out << textLine(call, app.host().renderer().fonts()) << '\n'; break;
        case DrawCall::Kind::Clip:
            if (!call.clip) out << "noclip\n";
            else {
                Rect c = *call.clip;
                out << "clip\t" << static_cast<int>(std::floor(c.x)) << '\t'
                    << static_cast<int>(std::floor(height - c.y - c.height)) << '\t'
                    << static_cast<int>(std::ceil(c.width)) << '\t' << static_cast<int>(std::ceil(c.height)) << '\n';
            }
            break;
        }
    }
}

double timed(const std::string& binary, const std::vector<std::string>& arguments, benchmark::State& state) {
    auto start = std::chrono::steady_clock::now();
    test::AppRun run = test::AppRun::run(binary, arguments);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (run.exitCode != 0) state.SkipWithError((binary + ": " + run.errors).c_str());
    return seconds;
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    test::TemporaryFolder folder;
    std::filesystem::path list = folder.path() / "first-frame.txt";
    writeFirstFrame(list);
    std::string appShot = (folder.path() / "app.png").string(), floorShot = (folder.path() / "floor.png").string();
    double app = 0, floor = 0;
    for (auto _ : state) {
        double once = timed(PERICO_BINARY, {"--headless", "--frames", "1", "--screenshot", appShot, "--data-dir",
                                            folder.path().string()}, state);
        floor += timed(FIRST_FRAME_FLOOR, {list.string(), floorShot}, state);
        app += once;
        state.SetIterationTime(once);
    }
    state.counters["floor_ms"] = floor / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio"] = floor > 0 ? app / floor : 0;
}
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
