// A data folder written before Perico knew of children is the first child's, with
// nothing lost: every value that version's perico-store listed and reported is
// found under child 1, also once the family has a second child, who has none of
// the first's values and all of the family's.

#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "tests/support/AppRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

using namespace perico;
namespace fs = std::filesystem;

namespace {

constexpr const char* device = "TestDevice_TestModel";
const fs::path storeTool = fs::path(PERICO_BINARY).parent_path() / "perico-store";
const fs::path fixture = fs::path(PERICO_TEST_DATA) / "carpeta-antigua";

std::string textOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The report without its first two lines (its heading and the day it was made).
std::string reportBody(const std::string& report) {
    std::size_t at = report.find('\n');
    at = report.find('\n', at + 1);
    return report.substr(at + 1);
}

class OlderFolder : public ::testing::Test {
  protected:
    test::TemporaryFolder folder;

    OlderFolder() { fs::copy(fixture, folder.path(), fs::copy_options::recursive); }

    test::AppRun store(std::vector<std::string> command) {
        std::vector<std::string> arguments{"--data-dir", folder.path().string(), "--device", device};
        arguments.insert(arguments.end(), command.begin(), command.end());
        return test::AppRun::run(storeTool, arguments);
    }

    // The lines of `list` for child `child`.
    std::string listed(const std::string& child) {
        auto run = store({"--child", child, "list"});
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        return run.output;
    }
};

} // namespace

TEST_F(OlderFolder, EveryValueIsTheFirstChildsAsItWas) {
    auto children = store({"children"});
    ASSERT_EQ(children.exitCode, 0) << children.errors;
    EXPECT_EQ(children.output, "1\tgato\t\t(juega)\n");
    EXPECT_EQ(listed("1"), textOf(fs::path(PERICO_TEST_DATA) / "carpeta-antigua.list"));
    auto report = store({"--child", "1", "report"});
    ASSERT_EQ(report.exitCode, 0) << report.errors;
    EXPECT_EQ(reportBody(report.output), textOf(fs::path(PERICO_TEST_DATA) / "carpeta-antigua.report"));
}

TEST_F(OlderFolder, ASecondChildHasTheFamilysValuesAndNoneOfTheFirstsWhichStay) {
    {
        test::StoredData stored(folder.path(), device);
        Familia::Agrega(4, "Luis");
    }
    const std::string first = textOf(fs::path(PERICO_TEST_DATA) / "carpeta-antigua.list");
    const std::string childrenLine = "NinosDeLaFamilia\tstring-array\t[\"1;0;\",\"2;4;Luis\"]\n";
    // The list of children, a family's value, is every child's listing's new line.
    const auto withoutChildren = [&](std::string listing) {
        const auto at = listing.find(childrenLine);
        EXPECT_NE(at, std::string::npos) << listing;
        if (at != std::string::npos) listing.erase(at, childrenLine.size());
        return listing;
    };
    EXPECT_EQ(withoutChildren(listed("1")), first);
    // The second child's listing: exactly the family's lines of the first's, and the list of children.
    std::string expected;
    std::istringstream lines(first);
    const std::vector<std::string> family = {"aspectration",
                                             "datoAjusteContenidoAppAlaPantalla",
                                             "diferenciaParaEscalarContenido",
                                             "UseRecordedAudio",
                                             "VolumenVoces",
                                             "VozDePerico",
                                             "NameNivelGuardado",
                                             "ObjetosPruebasAprenderLeer",
                                             "TipoMensajeAlCargarEscena",
                                             "ShowDialogRateApp",
                                             "AceptaPoliticaPrivacidad"};
    for (std::string line; std::getline(lines, line);)
        if (std::find(family.begin(), family.end(), line.substr(0, line.find('\t'))) != family.end())
            expected += line + "\n";
    EXPECT_EQ(withoutChildren(listed("Luis")), expected);
    EXPECT_EQ(store({"--child", "2", "get", "string", "TablaBloqueada3"}).output, "Yes\n");
    EXPECT_EQ(store({"--child", "2", "path", "--raw", "Syllables/ma.data"}).output,
              store({"--child", "1", "path", "--raw", "Syllables/ma.data"}).output)
        << "the recordings are the family's";
    EXPECT_TRUE(
        reportBody(store({"--child", "2", "report"}).output).find("Monedas:                          0") !=
        std::string::npos);
    // Every child's page at once; a child the family does not have is a clear refusal.
    const fs::path page = folder.path() / "informe.html";
    ASSERT_EQ(store({"report", "--html", page.string()}).exitCode, 0);
    const std::string html = textOf(page);
    EXPECT_NE(html.find("<h1>Progreso de Gato en Perico</h1>"), std::string::npos);
    EXPECT_NE(html.find("<h1>Progreso de Luis en Perico</h1>"), std::string::npos);
    auto unknown = store({"--child", "Pedro", "get", "int", "EstrellasGanadas"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.errors.find("no child \"Pedro\""), std::string::npos) << unknown.errors;
}
