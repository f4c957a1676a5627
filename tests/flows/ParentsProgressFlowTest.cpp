// The parents' "Progreso" pages over a data folder a child's run made: every
// figure, planet bar and lesson test is the one `perico-store report` prints.

#include "Scenes/Padres/PadresScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Padres/ProgressReport.h"
#include "platform/ui/Text.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

using namespace perico;
using namespace perico::test::course;

namespace {

// The identity of the in-process test platform, so that its store reads the run's records.
constexpr const char* device = "TestDevice_TestModel";

const std::filesystem::path storeTool = std::filesystem::path(PERICO_BINARY).parent_path() / "perico-store";

// What the page shows in the figure box `name` (a bar's value, a counter).
std::string shown(test::TestEngine& test, const std::string& name) {
    SceneObject* box = test.engine().find(name);
    if (!box) return "no " + name;
    Text* text = box->getComponentInChildren<Text>();
    return text ? text->text() : "no text in " + name;
}

// The report's numbers in reading order: the counters, then each planet's
// percentage followed by its lessons' four figures ("-" for a missing Write).
std::vector<std::string> reportedFigures(const std::string& report) {
    std::vector<std::string> figures;
    const std::regex number("(?:^[^\\n]*?:| {2,})(-|[0-9]+)(?= |$| %)", std::regex::multiline);
    for (auto it = std::sregex_iterator(report.begin(), report.end(), number); it != std::sregex_iterator();
         ++it)
        figures.push_back((*it)[1]);
    return figures;
}

// The same figures as the page shows them, in the same order.
std::vector<std::string> pageFigures(test::TestEngine& test) {
    std::vector<std::string> figures;
    for (std::size_t i = 0; i < ProgressReport::figureLabels().size(); ++i)
        figures.push_back(shown(test, "Cifra (" + std::to_string(i) + ")"));
    for (const Planeta& planet : SceneCatalog::course().planetas()) {
        figures.push_back(shown(test, "BarraPlaneta " + planet.nombre() + "Valor"));
        for (const Leccion& lesson : planet.lecciones())
            for (const char* t : {"Escuchar", "Ordenar", "Escribir", "Total"})
                figures.push_back(std::string(t) == "Escribir" && !lesson.tieneEscribir()
                                      ? "-"
                                      : shown(test, lesson.clave() + " " + t + "Valor"));
    }
    return figures;
}

} // namespace

TEST(ParentsProgressFlow, AfterAListenTestThePageShowsTheReportsFigures) {
    test::TemporaryFolder folder;
    auto script = writeScript(folder, "listen.txt",
                              welcomeToNeptune(true) + toTheMLesson("Escuchar") + listenAndBack());
    auto run = test::runApp(folder, script, {}, 6000, {"--device", device});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    auto report =
        test::AppRun::run(storeTool, {"--data-dir", folder.path().string(), "--device", device, "report"});
    ASSERT_EQ(report.exitCode, 0) << report.errors;

    test::TestEngine test;
    std::filesystem::copy(folder.path(), test.dataDir(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    SceneCatalog::addAll(test.engine().sceneLoader());
    test.engine().startWith(PadresScene::name);
    test.frames(2);
    EXPECT_EQ(shown(test, mLesson().clave() + " EscucharValor"), "100");
    const std::string lastPlay = shown(test, "UltimoJuego");
    EXPECT_EQ(lastPlay.rfind("Último juego: ", 0), 0u) << lastPlay;
    EXPECT_NE(report.output.find("· " + lastPlay + "\n"), std::string::npos)
        << "the report's day of the last test";
    const std::vector<std::string> page = pageFigures(test);
    const std::vector<std::string> printed = reportedFigures(report.output);
    EXPECT_EQ(page, printed) << report.output;
}
