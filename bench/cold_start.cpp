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
#include <cstdlib>
#include <fstream>
#include <sys/resource.h>
#include <vector>

using namespace perico;

namespace {

constexpr int width = 1280, height = 720;

// The clamp comes first, so values outside 0 to 1 end at 0 or 255. The cast then drops the
// fraction: 0.5 gives 127.5, written as 127.
int channel(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f);
}

// Four whole numbers, because the floor program reads each channel with stoi into a byte.
std::string colour(const Color& c) {
    return std::to_string(channel(c.r)) + '\t' + std::to_string(channel(c.g)) + '\t' +
           std::to_string(channel(c.b)) + '\t' + std::to_string(channel(c.a));
}

// The box around some screen points, y down, as X Y W H.
Rect box(const std::vector<Vec2>& points) {
    // Starts from the first point, so the list must hold at least one.
    Vec2 lo = points.front(), hi = points.front();
    for (Vec2 p : points)
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    // The points come with y up, so the top edge is the highest y taken from the frame's height.
    // Points from y 100 to 300 in a frame of 720 give Y 420 and H 200.
    return {lo.x, height - hi.y, hi.x - lo.x, hi.y - lo.y};
}

std::string boxText(const Rect& r) {
    return std::to_string(r.x) + '\t' + std::to_string(r.y) + '\t' + std::to_string(r.width) + '\t' +
           std::to_string(r.height);
}

// The call's source is a fraction of the picture, while the floor program needs pixels. The size
// of the whole picture is worked back from the part shown: half of its width drawn 200 pixels wide
// makes w 400. The 1e-4 keeps an empty source from dividing by zero, and both sizes are at least
// 1.
std::string pictureLine(const DrawCall& call, const Rect& to) {
    int w = std::max(1, static_cast<int>(std::lround(to.width / std::max(call.source.width, 1e-4f))));
    int h = std::max(1, static_cast<int>(std::lround(to.height / std::max(call.source.height, 1e-4f))));
    Rect s = call.source;
    // The source also counts y from the bottom, so its top row is what remains above it. With h
    // 400, s.y 0 and s.height 0.25, sy is 300.
    int sx = static_cast<int>(std::lround(s.x * w)),
        sy = static_cast<int>(std::lround((1 - s.y - s.height) * h));
    // A thin part could round to nothing, so it keeps at least one pixel each way.
    int sw = std::max(1, static_cast<int>(std::lround(s.width * w))),
        sh = std::max(1, static_cast<int>(std::lround(s.height * h)));
    return "picture\t" + call.picture->path().string() + '\t' + std::to_string(w) + '\t' + std::to_string(h) +
           '\t' + std::to_string(sx) + '\t' + std::to_string(sy) + '\t' + std::to_string(sw) + '\t' +
           std::to_string(sh) + '\t' + boxText(to) + '\t' + colour(call.color);
}

// The font size follows the vertical scale and the wrap width the horizontal one, so both are in
// screen pixels. The wrap width never goes below 1, because SDL_ttf takes 0 to mean that only line
// breaks wrap.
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
    // One frame runs before anything is recorded, so that the scene has started and has something
    // to draw.
    app.host().frame();
    DrawList list;
    // The list must be attached before render(), which is what fills it.
    app.host().renderer().record(&list);
    app.host().render();
    std::ofstream out(file);
    // The first line is the frame's size, from which the floor program makes its surface before it
    // reads any call.
    out << width << '\t' << height << '\n';
    for (const DrawCall& call : list.calls()) {
        switch (call.kind) {
        case DrawCall::Kind::Clear:
            out << "clear\t" << colour(call.color) << '\n';
            break;
        case DrawCall::Kind::Quad:
            // Only the box around the points is kept, so a turned quad is written as the upright
            // rectangle that encloses it.
            out << "fill\t" << boxText(box(call.points)) << '\t' << colour(call.color) << '\n';
            break;
        case DrawCall::Kind::Picture:
            out << pictureLine(call, box(call.points)) << '\n';
            break;
        case DrawCall::Kind::Polygon:
            // A polygon with a picture is written as that picture stretched over its box; one
            // without is a plain fill.
            if (call.picture)
                out << pictureLine(call, box(call.points)) << '\n';
            else
                out << "fill\t" << boxText(box(call.points)) << '\t' << colour(call.color) << '\n';
            break;
        case DrawCall::Kind::Line:
        case DrawCall::Kind::Mesh:
            // Lines and meshes have no form of their own in the list, so each becomes a fill of
            // its box, in the call's colour.
            out << "fill\t" << boxText(box(call.points)) << '\t' << colour(call.color) << '\n';
            break;
        case DrawCall::Kind::Text:
            out << textLine(call, app.host().renderer().fonts()) << '\n';
            break;
        case DrawCall::Kind::Clip:
            if (!call.clip)
                out << "noclip\n";
            else {
                // The floor program reads a clip as whole numbers, so the corner is rounded down
                // and the size up. The y is flipped here as in box(): y 100 and height 50 in a
                // frame of 720 give 570.
                Rect c = *call.clip;
                out << "clip\t" << static_cast<int>(std::floor(c.x)) << '\t'
                    << static_cast<int>(std::floor(height - c.y - c.height)) << '\t'
                    << static_cast<int>(std::ceil(c.width)) << '\t' << static_cast<int>(std::ceil(c.height))
                    << '\n';
            }
            break;
        }
    }
}

struct Timing {
    double wall = 0, cpu = 0; // seconds
};

// User and system time together, summed over all children that have ended and been waited for. The
// total only grows, so one run's share is the difference between two readings.
double childCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Timing timed(const std::string& binary, const std::vector<std::string>& arguments, benchmark::State& state) {
    double cpu = childCpuSeconds();
    auto start = std::chrono::steady_clock::now();
    test::AppRun run = test::AppRun::run(binary, arguments);
    // The braces evaluate from left to right, so the wall clock is read before the second
    // processor reading and does not include it.
    Timing t{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
             childCpuSeconds() - cpu};
    // A failed run marks the whole benchmark as failed, with the program's own error output; the
    // timing is still returned.
    if (run.exitCode != 0) state.SkipWithError((binary + ": " + run.errors).c_str());
    return t;
}

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// for 40 values, those at indices 19 and 20. An empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The app and its floor run in alternating pairs (which goes first alternates too), so
// a change in the machine's load falls on both; the figures are the pairs' medians,
// of the time a user waits (wall) and of the processor time both spent (cpu).
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    test::TemporaryFolder folder;
    std::filesystem::path list = folder.path() / "first-frame.txt";
    // Done once and outside the timed loop, so recording the frame costs neither side anything.
    writeFirstFrame(list);
    std::string appShot = (folder.path() / "app.png").string(),
                floorShot = (folder.path() / "floor.png").string();
    std::vector<std::string> appArguments = {
        "--headless", "--frames", "1", "--screenshot", appShot, "--data-dir", folder.path().string()};
    std::vector<std::string> floorArguments = {list.string(), floorShot};
    // PERICO_TIMED_BINARY names another build of the app to time (an older one, to compare).
    const char* other = std::getenv("PERICO_TIMED_BINARY");
    // Without the variable, the binary named at build time is used.
    std::string binary = other ? other : PERICO_BINARY;
    std::vector<double> appWall, floorWall, wallRatio, appCpu, floorCpu, cpuRatio;
    bool appFirst = true;
    for (auto _ : state) {
        Timing app, floor;
        if (appFirst) {
            app = timed(binary, appArguments, state);
            floor = timed(FIRST_FRAME_FLOOR, floorArguments, state);
        } else {
            floor = timed(FIRST_FRAME_FLOOR, floorArguments, state);
            app = timed(binary, appArguments, state);
        }
        // Over 40 iterations each program goes first 20 times.
        appFirst = !appFirst;
        // The ratio is taken within each pair, where both runs met much the same load, and is not
        // the ratio of the two medians. For pairs 2/1, 3/3 and 10/4 both medians are 3, yet the
        // median ratio is 2.
        appWall.push_back(app.wall), floorWall.push_back(floor.wall),
            wallRatio.push_back(app.wall / floor.wall);
        appCpu.push_back(app.cpu), floorCpu.push_back(floor.cpu);
        // A processor time too short to register reads as 0; the pair then counts as ratio 0
        // instead of dividing by zero.
        cpuRatio.push_back(floor.cpu > 0 ? app.cpu / floor.cpu : 0);
        // The benchmark's own time is the app's wall time alone. This needs UseManualTime() below,
        // or the floor's run would be counted too.
        state.SetIterationTime(app.wall);
    }
    state.counters["app_ms"] = median(appWall) * 1e3;
    state.counters["floor_ms"] = median(floorWall) * 1e3;
    state.counters["ratio"] = median(wallRatio);
    state.counters["app_cpu_ms"] = median(appCpu) * 1e3;
    state.counters["floor_cpu_ms"] = median(floorCpu) * 1e3;
    state.counters["cpu_ratio"] = median(cpuRatio);
}
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
