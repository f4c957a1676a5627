// One headless frame (update and draw) of a Write test's sentence stage with all
// its tiles: a sentence of ten syllables, its box, the eraser and the parrot. Its
// floor is the same frame drawn without the update (no behaviours, no physics):
// the ratio says what the stage's own work adds to the drawing.
#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/render/Surface.h"
#include "tests/support/HeadlessApp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

using namespace perico;

namespace {

struct Stage {
    std::string lesson;
    std::string group;
};

// The first sentence of ten syllables in the course, and its stage.
Stage longestSentence() {
    for (const Planeta& planet : SceneCatalog::course().planetas())
        for (const Leccion& lesson : planet.lecciones())
            for (std::size_t s = 0; s < lesson.oraciones().size(); ++s)
                if (lesson.oraciones()[s].silabas().size() == 10)
                    return {lesson.escena(), s == 0 ? "FormarOracionUno" : "FormarOracionDos"};
    throw std::logic_error("no sentence of ten syllables");
}

// The lesson's Write test with the sentence stage in place and its tiles waiting.
void openSentenceStage(test::HeadlessApp& app, const Stage& stage) {
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::ObjetosPruebasAprenderLeer.nombre),
                                  "objetosEscribir");
    SceneCatalog::addAll(app.engine().sceneLoader());
    app.engine().startWith(stage.lesson);
    app.host().frame();
    for (SceneObject* words : app.engine().findAll("FormarPalabras", false))
        words->setActive(false);
    for (SceneObject* sentence : app.engine().findAll(stage.group, true)) {
        sentence->rect().setAnchoredPosition({0, 0});
        sentence->setActive(true);
    }
    for (int i = 0; i < 60; ++i)
        app.host().frame();
    app.host().render(); // warm the picture and text caches, as a running app has them
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_WriteSentenceStageFrame(benchmark::State& state) {
    test::HeadlessApp app;
    openSentenceStage(app, longestSentence());
    using Clock = std::chrono::steady_clock;
    Clock::duration full{}, floor{};
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        app.host().frame();
        Surface shot = app.host().render();
        benchmark::DoNotOptimize(shot.pixel(0, 0));
        const auto drawn = Clock::now();
        Surface plain = app.host().render(); // the floor: the same picture, nothing run
        benchmark::DoNotOptimize(plain.pixel(0, 0));
        full += drawn - start;
        floor += Clock::now() - drawn;
        ++frames;
    }
    state.counters["frame_ms"] = 1000 * seconds(full) / static_cast<double>(frames);
    state.counters["floor_ms"] = 1000 * seconds(floor) / static_cast<double>(frames);
    state.counters["ratio"] = seconds(full) / seconds(floor);
}
BENCHMARK(BM_WriteSentenceStageFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
