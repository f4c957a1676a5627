// The daily time at 15 minutes, on the app's own clock: the time runs out in the
// middle of the Listen test, which ends as usual; the goodbye comes at the load
// that follows it, the next start is the goodbye again, and the parents' gate
// lets the child play on today.

#include "Scenes/Despedida/PorHoyYaEstaScene.h"
#include "Scenes/Padres/PadresScene.h"
#include "Scenes/Welcome/WelcomeScene.h"
#include "Scripts/Padres/TiempoDeJuego.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace perico;
using namespace perico::test::course;

namespace {

constexpr const char* device = "Tableta_Prueba";
// Played before the run: the 15 minutes run out some seconds into the lesson.
constexpr int playedBefore = 15 * 60 - 20;

double sceneTime(const std::vector<nlohmann::json>& events, const std::string& name) {
    for (const auto& event : events)
        if (event["type"] == "scene" && event["name"] == name) return event["time"].get<double>();
    ADD_FAILURE() << "no scene " << name;
    return 0;
}

test::AppRun runApp(const test::TemporaryFolder& folder, const std::string& name, const std::string& script,
                    const std::filesystem::path& events) {
    return test::AppRun::run(PERICO_BINARY,
                             {"--headless", "--frames", "6000", "--data-dir", folder.path().string(),
                              "--device", device, "--seed", "7", "--input",
                              writeScript(folder, name, script).string(), "--events", events.string()});
}

} // namespace

TEST(DailyTimeFlow, TheGoodbyeComesAfterTheTestInProgressAndTheGateLetsTheChildGoOn) {
    test::TemporaryFolder folder;
    {
        test::StoredData stored(folder.path(), device);
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::MinutosDeJuegoAlDia.nombre), "15");
        SaveOpenPlayerData::SetInt(std::string(ClavesGuardado::SegundosJugadosHoy.nombre), playedBefore);
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::DiaDeJuego.nombre), TiempoDeJuego::Hoy());
    }
    const auto playing = folder.path() / "playing.jsonl";
    auto run = runApp(folder, "listen.txt",
                      welcomeToNeptune(true) + toTheMLesson("Escuchar") +
                          "+0 wait \"ScreenFinishEscuchar\" active 60\n+1.5 tap \"ButtonContinuar\"\n"
                          "+0 wait \"TarjetaPorHoy\" active 15\n",
                      playing);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    auto events = test::readEvents(playing);
    auto scenes = test::eventValues(events, "scene", "name");
    auto lesson = std::find(scenes.begin(), scenes.end(), lessonScene);
    ASSERT_NE(lesson, scenes.end());
    ASSERT_NE(lesson + 1, scenes.end());
    EXPECT_EQ(*(lesson + 1), PorHoyYaEstaScene::name) << "the finish screen's button leads to the goodbye";
    // Counted from the welcome screen on: under the limit when the lesson began, over it when it ended.
    const double counted = sceneTime(events, lessonScene) - sceneTime(events, WelcomeScene::name);
    EXPECT_LT(playedBefore + counted, 15 * 60);
    EXPECT_GT(playedBefore + sceneTime(events, PorHoyYaEstaScene::name) -
                  sceneTime(events, WelcomeScene::name),
              15 * 60);
    auto voices = test::eventValues(events, "sound", "clip");
    EXPECT_NE(std::find(voices.begin(), voices.end(), "¡Por hoy ya está! ¡Hasta mañana!"), voices.end());
    {
        test::StoredData stored(folder.path(), device);
        EXPECT_EQ(SaveOpenPlayerData::GetInt(
                      ClavesGuardado::Progreso(mLesson().clave(), ClavesGuardado::pruebaEscuchar)),
                  100)
            << "the test was not cut short";
        EXPECT_TRUE(TiempoDeJuego::agotadoHoy());
    }

    // The next start is the goodbye; the gate, the time page's "Seguir jugando hoy", and back.
    std::string toTimePage;
    for (int page = 0; page < PadresScene::timePage; ++page)
        toTimePage += "+1.2 drag 1000 300 300 300 0.4\n";
    const auto later = folder.path() / "later.jsonl";
    run = runApp(folder, "gate.txt",
                 "+0 wait \"TarjetaPorHoy\" active 15\n"
                 "+0.5 drag \"ButtonEditarLecciones\" \"ButtonEditarLecciones\" 2.6\n"
                 "+0 wait \"ButtonAbrirEditor\" tappable 15\n" +
                     toTimePage +
                     "+1.2 tap \"ButtonSeguirJugando\"\n+0.5 tap \"ButtonAtras\"\n"
                     "+0 wait \"ButtonAprenderAleer\" tappable 15\n+0.3 tap \"ButtonAprenderAleer\"\n"
                     "+0 wait \"ButtonNeptuno\" tappable 15\n",
                 later);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    scenes = test::eventValues(test::readEvents(later), "scene", "name");
    const std::vector<std::string> expected = {"Inicio",           PorHoyYaEstaScene::name,
                                               PadresScene::name,  PorHoyYaEstaScene::name,
                                               WelcomeScene::name, "SistemaSolar"};
    EXPECT_EQ(scenes, expected);
    test::StoredData stored(folder.path(), device);
    EXPECT_FALSE(TiempoDeJuego::agotadoHoy());
}
