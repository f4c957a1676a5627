// One headless frame (update and draw) of a table's quiz: the table of 7 asking
// 7 x 3, with the typing hint on (the keys of 2 and 1 turning and growing: rotated
// widgets take the software rasteriser's slow path) and, as the floor, off.
#include "Scenes/SceneCatalog.h"
#include "Scripts/MateMatica/PreguntaTable.h"
#include "platform/render/Surface.h"
#include "platform/ui/Button.h"
#include "tests/support/HeadlessApp.h"

#include <benchmark/benchmark.h>

using namespace perico;

namespace {

void BM_TableFrame(benchmark::State& state) {
    test::HeadlessApp app;
    SceneCatalog::addAll(app.engine().sceneLoader());
    app.engine().startWith("TablaDel 7");
    for (int i = 0; i < 180; ++i)
        app.host().frame();
    SceneObject& parrot = *app.engine().find("ButtonPerico");
    parrot.getComponent<PreguntaTable>()->CambiaSonidoNumeroMultiplicadoDe1a10 = 3;
    parrot.getComponent<PreguntaTable>()->CambiaComprobadorDeRespuesta = 3;
    if (state.range(0) == 1) app.engine().find("ButtonLapiz")->getComponent<Button>()->click();
    parrot.getComponent<Button>()->click();
    for (int i = 0; i < 180; ++i)
        app.host().frame();
    app.host().render();
    for (auto _ : state) {
        app.host().frame();
        Surface shot = app.host().render();
        benchmark::DoNotOptimize(shot.pixel(0, 0));
    }
}
BENCHMARK(BM_TableFrame)->ArgName("hint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
