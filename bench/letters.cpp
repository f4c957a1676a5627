// One headless frame (update and draw) of the tracing board holding five long
// strokes, each twice round the small a's bowl, over the letter's band (and, for
// comparison, with none). The floor
// draws the same lines straight into a software renderer with the plain line
// (square joints), with no scene around them: the difference is the scene's own
// cost and the round caps and joints.
#include "Scenes/Abecedario/BoardGeometry.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/Abecedario/DibujarLetrasABC.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Surface.h"
#include "platform/world/LineRenderer.h"
#include "tests/support/HeadlessApp.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace perico;

namespace {

constexpr int strokes = 5;
constexpr float pixelsPerUnit = 72; // ten world units over 720 pixels

// The bowl's path in screen pixels (y up), twice round.
std::vector<Vec2> bowlTwice() {
    const Letra& a = SceneCatalog::course().letras().front();
    const std::vector<Letra::Trazo> placed = BoardGeometry::strokes(a, false);
    std::vector<Vec2> path;
    for (int round = 0; round < 2; ++round)
        for (Vec2 p : placed.front()) {
            Vec2 world = BoardGeometry::centre + p;
            path.push_back({640 + world.x * pixelsPerUnit, 360 + world.y * pixelsPerUnit});
        }
    return path;
}

// Moves a finger along the path in small steps, a frame each, as a child's trace.
void trace(test::HeadlessApp& app, const std::vector<Vec2>& path) {
    Input& input = *app.engine().system<Input>();
    input.touchBegan(1, path.front());
    app.host().frame();
    for (std::size_t i = 1; i < path.size(); ++i)
        for (int step = 1; step <= 4; ++step) {
            input.touchMoved(1, Vec2::lerp(path[i - 1], path[i], static_cast<float>(step) / 4));
            app.host().frame();
        }
    input.touchEnded(1, path.back());
    app.host().frame();
    app.host().frame();
}

void BM_BoardFrameFiveLongStrokes(benchmark::State& state) {
    test::HeadlessApp app;
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::MayusculaOminuscula.nombre), "Minuscula");
    SceneCatalog::addAll(app.engine().sceneLoader());
    app.engine().startWith("Abecedario");
    for (int i = 0; i < 30; ++i)
        app.host().frame();
    const std::vector<Vec2> path = bowlTwice();
    const auto wanted = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < wanted; ++i)
        trace(app, path);
    const auto& draws = app.engine().find("ControladorPizarra")->getComponent<DibujarLetrasABC>()->draws;
    int points = 0;
    for (const auto& stroke : draws)
        points += stroke->getComponent<LineRenderer>()->positionCount();
    if (draws.size() != wanted || points < static_cast<int>(wanted) * 100)
        throw std::runtime_error("the strokes were not drawn");
    app.host().render();
    for (auto _ : state) {
        app.host().frame();
        app.host().draw();
    }
    state.counters["points"] = points;
}
// With no stroke: what the rest of the scene costs.
BENCHMARK(BM_BoardFrameFiveLongStrokes)->Arg(strokes)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_FloorSameLinesDrawnPlainly(benchmark::State& state) {
    test::HeadlessApp app; // for SDL and the platform
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    Renderer renderer(SDL_CreateSoftwareRenderer(target));
    const std::vector<Vec2> path = bowlTwice();
    // The finger's points, one every tenth of a unit as the board keeps them.
    std::vector<Vec2> stroke;
    for (std::size_t i = 1; i < path.size(); ++i)
        for (int step = 0; step < 4; ++step)
            stroke.push_back(Vec2::lerp(path[i - 1], path[i], static_cast<float>(step) / 4));
    const Color band{0.8f, 0.87f, 1, 1}, ink{0.13f, 0.13f, 0.13f, 1};
    for (auto _ : state) {
        renderer.clear({0.2f, 0.6f, 0.4f, 1});
        Vec2 board[4] = {{338, 133}, {338, 587}, {942, 587}, {942, 133}};
        renderer.drawQuad(board, Color::white());
        renderer.drawLine(path, BoardGeometry::bandWidth * pixelsPerUnit, band, band);
        for (int i = 0; i < strokes; ++i)
            renderer.drawLine(stroke, BoardGeometry::strokeWidth * pixelsPerUnit, ink, ink);
    }
    SDL_FreeSurface(target);
}
BENCHMARK(BM_FloorSameLinesDrawnPlainly)->Unit(benchmark::kMillisecond);

} // namespace
