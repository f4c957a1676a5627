// The parents' "Ritmo y orden" page: with both choices ticked, a question of a
// table's shuffled pass left unanswered is answered "No" once its time is out, and
// the course opens each lesson only once the one before it is done.

#include "Scenes/Padres/PadresScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/MateMatica/PreguntaTable.h"
#include "Scripts/MateMatica/TiempoDeRonda.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace perico;
using CG = ClavesGuardado;
using SO = SaveOpenPlayerData;

namespace {

// The identity of the in-process test platform, so that its store reads the run's records.
constexpr const char* device = "TestDevice_TestModel";

bool shown(test::TestEngine& test, const std::string& name) {
    std::vector<SceneObject*> found = test.engine().findAll(name, true);
    return found.size() == 1 && found.front()->activeInHierarchy();
}

// Whether each of Neptune's first three lessons shows its tests, or its padlock.
void expectOpen(test::TestEngine& test, const std::vector<bool>& open) {
    test.engine().loadScene("Nivel Neptuno");
    test.seconds(0.5);
    const char* keys[] = {"AEIOU", "MaMeMiMoMu", "PaPePiPoPu"};
    for (std::size_t k = 0; k < open.size(); ++k) {
        SCOPED_TRACE(keys[k]);
        EXPECT_EQ(shown(test, std::string("ButtonEscuchar") + keys[k]), open[k]);
        const std::string entry = "EntradaLeccion (" + std::to_string(k + 1) + ")";
        SceneObject* padlock = test.engine().findAll(entry, true).front()->find("CandadoLeccion");
        ASSERT_NE(padlock, nullptr);
        EXPECT_EQ(padlock->activeInHierarchy(), !open[k]);
    }
}

} // namespace

TEST(ParentsPaceFlow, TheShuffledPassIsTimedAndTheLessonsOpenInOrder) {
    std::string script = "+0 wait \"ButtonAceptar\" tappable 15\n+0.5 tap \"ButtonAceptar\"\n"
                         "+0 wait \"ButtonEditarLecciones\" interactable 15\n"
                         "+0.3 drag \"ButtonEditarLecciones\" \"ButtonEditarLecciones\" 2.5\n"
                         "+0 wait \"ButtonAbrirEditor\" tappable 15\n";
    for (int page = 0; page < PadresScene::pacePage; ++page)
        script += "+1.2 drag 1000 300 300 300 0.4\n";
    script += "+1.2 wait \"ToggleTablasConTiempo\" tappable 10\n+0.3 tap \"ToggleTablasConTiempo\"\n"
              "+0.3 tap \"ToggleLeccionesEnOrden\"\n+0.5 tap \"ButtonAtras\"\n+0 wait \"ButtonTablas\" "
              "tappable 15\n";
    test::TemporaryFolder folder;
    auto run = test::AppRun::run(PERICO_BINARY,
                                 {"--headless", "--frames", "1800", "--data-dir", folder.path().string(),
                                  "--device", device, "--seed", "7", "--input",
                                  test::course::writeScript(folder, "pace.txt", script).string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    test::TestEngine test;
    std::filesystem::copy(folder.path(), test.dataDir(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    SceneCatalog::addAll(test.engine().sceneLoader());
    test.engine().startWith("Nivel Neptuno");
    test.frames(2);
    // A fresh child: only the course's first lesson.
    expectOpen(test, {true, false, false});
    // The vowels have two tests: one finished leaves the next lesson closed, both open it.
    SO::SetInt(CG::Progreso("AEIOU", CG::pruebaEscuchar), 100);
    expectOpen(test, {true, false, false});
    SO::SetInt(CG::Progreso("AEIOU", CG::pruebaOrdenar), 40);
    expectOpen(test, {true, true, false});

    test.engine().loadScene("TablaDel 3");
    test.seconds(0.5);
    SceneObject& bubble = *test.engine().findAll("ButtonPerico", true).front();
    PreguntaTable& quiz = *bubble.getComponent<PreguntaTable>();
    quiz.CambiaComprobadorDeRespuesta = 14;
    quiz.CambiaSonidoNumeroMultiplicadoDesordenadas = 3;
    bubble.getComponent<Button>()->click();
    for (int frame = 0; frame < 600 && !quiz.EsperaRespuestaDesordenada(); ++frame)
        test.frames(1);
    ASSERT_TRUE(quiz.EsperaRespuestaDesordenada());
    test.seconds(TiempoDeRonda::segundos / 2);
    EXPECT_TRUE(shown(test, "TiempoRestante")) << "the time left shows while the question waits";
    EXPECT_NE(bubble.getComponent<AudioPlayer>()->clip(), quiz.SonidoNo);
    test.seconds(TiempoDeRonda::segundos / 2 + 0.2);
    EXPECT_EQ(bubble.getComponent<AudioPlayer>()->clip(), quiz.SonidoNo) << "the time ran out: \"No\"";
    EXPECT_EQ(quiz.CambiaComprobadorDeRespuesta, 14);
}
