// How a planet menu's cost grows with its lessons: the Earth menu with its
// lessons repeated to 5, 40 and 320, its first update (building and laying out
// the strip) and then a frame (update and draw). With the lessons off screen
// culled, a frame should grow no faster than the lessons.
#include "Scenes/Planetas/PlanetMenuScene.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/Planeta.h"
#include "platform/files/AssetFolder.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

using namespace perico;

namespace {

// The app's content with the Earth's lessons repeated to `count`, each its own key and scene.
BibliotecaDeContenido courseWith(const std::filesystem::path& folder, int count) {
    const std::filesystem::path content = AssetFolder::source() / "content";
    for (const auto& entry : std::filesystem::directory_iterator(content))
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    nlohmann::json earth = nlohmann::json::parse(std::ifstream(content / "tierra.json"));
    nlohmann::json lessons = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::json lesson = earth["lecciones"][i % earth["lecciones"].size()];
        lesson["clave"] = lesson["clave"].get<std::string>() + std::to_string(i);
        lesson["escena"] = lesson["escena"].get<std::string>() + std::to_string(i);
        lessons.push_back(lesson);
    }
    earth["lecciones"] = lessons;
    std::ofstream(folder / "tierra.json", std::ios::trunc) << earth.dump();
    return BibliotecaDeContenido::cargar(folder);
}

void BM_PlanetMenuFrame(benchmark::State& state) {
    test::TemporaryFolder folder;
    const int count = static_cast<int>(state.range(0));
    const BibliotecaDeContenido course = courseWith(folder.path(), count);
    const Planeta* earth = course.planetaDeEscena("Nivel Tierra");
    test::HeadlessApp app;
    app.engine().sceneLoader().add("Menu",
                                   [&](Scene& scene) { PlanetMenuScene::build(scene, course, *earth); });
    auto start = std::chrono::steady_clock::now();
    app.engine().startWith("Menu");
    app.host().frame();
    state.counters["first_update_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    app.host().draw();
    for (auto _ : state) {
        app.host().frame();
        app.host().draw();
    }
    state.counters["lessons"] = count;
}
BENCHMARK(BM_PlanetMenuFrame)->Arg(5)->Arg(40)->Arg(320)->Unit(benchmark::kMillisecond);

} // namespace
