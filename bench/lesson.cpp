// One headless frame (update and draw) of a lesson scene in the Order test's drag
// stage: the m lesson with its ring of slots, a card growing in and the parrot.
#include "Scenes/SceneCatalog.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/render/Surface.h"
#include "tests/support/HeadlessApp.h"

#include <benchmark/benchmark.h>

using namespace perico;

namespace {

void BM_OrderDragStageFrame(benchmark::State& state) {
    test::HeadlessApp app;
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::ObjetosPruebasAprenderLeer.nombre),
                                  "objetosOrdenar");
    SceneCatalog::addAll(app.engine().sceneLoader());
    app.engine().startWith("LeccionMaMeMiMoMu");
    for (int i = 0; i < 60; ++i)
        app.host().frame();
    app.host().render();
    for (auto _ : state) {
        app.host().frame();
        app.host().draw();
    }
}
BENCHMARK(BM_OrderDragStageFrame)->Unit(benchmark::kMillisecond);

} // namespace
