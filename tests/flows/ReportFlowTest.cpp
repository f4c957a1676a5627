// The parents' report of a data folder that a child's run made: it shows the
// lesson's tests as stored and each planet as the solar system's bar shows it.

#include "Scenes/SceneCatalog.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/MuestraAprendizajeYhabilitaNuevosNiveles.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

using namespace perico;
using namespace perico::test::course;

namespace {

// The identity of the in-process test platform, so that its store reads the run's records.
constexpr const char* device = "TestDevice_TestModel";

const std::filesystem::path storeTool = std::filesystem::path(PERICO_BINARY).parent_path() / "perico-store";

// The planet bars of "SistemaSolar" built over a copy of `dataDir`, by the first lesson key of each.
std::map<std::string, int> solarSystemBars(const std::filesystem::path& dataDir) {
    test::TestEngine test;
    std::filesystem::copy(dataDir, test.dataDir(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    SceneCatalog::addAll(test.engine().sceneLoader());
    test.engine().startWith(std::string(NombresDeEscenas::SistemaSolar));
    test.frames(1);
    std::map<std::string, int> bars;
    test.engine().forEachRoot([&](SceneObject& root) {
        for (auto* bar : root.getComponentsInChildren<MuestraAprendizajeYhabilitaNuevosNiveles>(true))
            if (!bar->clavesLeccionesDelPlaneta.empty()) // not a lesson's bar in a planet's list
                bars[bar->clavesLeccionesDelPlaneta.front()] = bar->porcentajePlaneta;
    });
    return bars;
}

// The report's line of a planet: its name and its percentage.
int reportedPlanet(const std::string& report, const std::string& name) {
    std::smatch found;
    if (!std::regex_search(report, found, std::regex("\n" + name + " +([0-9]+) %"))) return -1;
    return std::stoi(found[1]);
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(ReportFlow, ShowsTheLessonsTestsAndEachPlanetAsItsBar) {
    test::TemporaryFolder folder;
    auto script =
        writeScript(folder, "course.txt",
                    welcomeToNeptune(true) + listenAndBack() + toTheMLesson("Ordenar") + dragEveryCard() +
                        touchEveryAnswer({0, 3}) + (folder.path() / "done.png").string() + "\n");
    auto run = test::runApp(folder, script, {}, 12000, {"--device", device});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const auto page = folder.path() / "report.html";
    auto report = test::AppRun::run(storeTool, {"--data-dir", folder.path().string(), "--device", device,
                                                "report", "--html", page.string()});
    ASSERT_EQ(report.exitCode, 0) << report.errors;
    std::smatch lesson;
    ASSERT_TRUE(std::regex_search(
        report.output, lesson,
        std::regex("\n  " + mLesson().titulo() + " +([0-9]+) +([0-9]+) +([0-9]+) +([0-9]+)\n")))
        << report.output;
    EXPECT_EQ(lesson[1], "100");
    EXPECT_EQ(lesson[2], "96");
    EXPECT_EQ(lesson[3], "0");
    EXPECT_EQ(lesson[4], "65"); // (100 + 96 + 0) / 3
    EXPECT_NE(report.output.find("Monedas:"), std::string::npos);
    EXPECT_TRUE(std::regex_search(
        report.output,
        std::regex("Hecho el [0-9]{2}/[0-9]{2}/[0-9]{4} · Último juego: [0-9]{2}/[0-9]{2}/[0-9]{4}\n")))
        << "the day it was made and the day of the last test";
    test::TemporaryFolder fresh;
    auto none =
        test::AppRun::run(storeTool, {"--data-dir", fresh.path().string(), "--device", device, "report"});
    EXPECT_NE(none.output.find("Último juego: todavía ninguno"), std::string::npos) << none.output;

    const auto bars = solarSystemBars(folder.path());
    ASSERT_FALSE(bars.empty());
    for (const Planeta& planet : SceneCatalog::course().planetas()) {
        SCOPED_TRACE(planet.nombre());
        ASSERT_TRUE(bars.count(planet.lecciones().front().clave()));
        EXPECT_EQ(reportedPlanet(report.output, planet.nombre()),
                  bars.at(planet.lecciones().front().clave()));
    }
    const std::string neptune = SceneCatalog::course().planetas().front().lecciones().front().clave();
    EXPECT_GT(bars.at(neptune), 0) << "Neptune's bar counts the m lesson";

    // The page parses as XML and has one chart per planet, and nothing that runs or loads;
    // no chart has a fixed width, so that a phone's narrow screen shows each whole.
    auto parsed = test::AppRun::run(
        "python3", {"-c",
                    "import sys, xml.etree.ElementTree as E\n"
                    "root = E.parse(sys.argv[1]).getroot()\n"
                    "svg = '{http://www.w3.org/2000/svg}svg'\n"
                    "charts = [e for e in root.iter(svg) if e.get('class') == 'planeta']\n"
                    "print(len(charts), sum(1 for e in charts if e.get('width') or not e.get('viewBox')))",
                    page.string()});
    ASSERT_EQ(parsed.exitCode, 0) << parsed.errors;
    EXPECT_EQ(parsed.output, std::to_string(SceneCatalog::course().planetas().size()) + " 0\n");
    const std::string html = fileText(page);
    for (const char* forbidden : {"<script", "src=", "href=", "url("})
        EXPECT_EQ(html.find(forbidden), std::string::npos) << forbidden;
}
