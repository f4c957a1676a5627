// The parrot's voice in the whole app, driven by input scripts: the Spanish chosen
// in the settings is the one every built-in voice speaks, and is kept; the letters'
// board says every letter, with its word and picture where it has one.

#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/host/SdlRuntime.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>

using namespace perico;

namespace {

constexpr const char* device = "Tableta_Prueba";
constexpr const char* zLesson = "LeccionZaCeCiZoZu";

// The system's locale as the app sees it, for the runs of one test.
class Locale {
  public:
    explicit Locale(const char* value) {
        if (const char* before = std::getenv("LC_ALL")) before_ = before;
        ::setenv("LC_ALL", value, 1);
    }
    ~Locale() {
        if (before_)
            ::setenv("LC_ALL", before_->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }

  private:
    std::optional<std::string> before_;
};

struct Heard {
    std::string clip;
    std::string file;
};

std::vector<Heard> heard(const std::filesystem::path& events) {
    std::vector<Heard> all;
    for (const auto& event : test::readEvents(events))
        if (event.value("type", "") == "sound") all.push_back({event["clip"], event.value("file", "")});
    return all;
}

// The built-in voices among them, each with the variant folder it came from.
std::vector<std::pair<std::string, std::string>> voicesHeard(const std::vector<Heard>& all) {
    std::vector<std::pair<std::string, std::string>> voices;
    for (const Heard& h : all) {
        // assets/voices/<variant>/<folder>/<name>.ogg
        const std::filesystem::path file(h.file);
        const std::filesystem::path variant = file.parent_path().parent_path();
        if (variant.parent_path().filename() != "voices") continue;
        voices.emplace_back(h.clip, variant.filename().string());
    }
    return voices;
}

test::AppRun run(const test::TemporaryFolder& folder, const std::string& name, const std::string& script,
                 int frames, std::vector<std::string> extra = {}) {
    return test::runApp(folder, test::writeScript(folder, name + ".txt", script),
                        folder.path() / (name + ".jsonl"), frames, extra);
}

std::string stored(const test::TemporaryFolder& folder, const std::string& key) {
    SdlRuntime sdl(false);
    test::StoredData data(folder.path(), device);
    return SaveOpenPlayerData::GetString(key, "<none>");
}

void plantListenTest(const test::TemporaryFolder& folder) {
    SdlRuntime sdl(false);
    test::StoredData data(folder.path(), device);
    SaveOpenPlayerData::SetString("ObjetosPruebasAprenderLeer", "objetosEscuchar");
}

// From the settings' first page to the parrot's voice, a choice, and back.
std::string chooseVoice(const std::string& button) {
    std::string script = "+0 wait \"ButtonAtras\" interactable 15\n";
    for (int page = 0; page < 5; ++page)
        script += "+1.2 drag 1000 300 300 300 0.4\n";
    return script + "+1.5 tap \"" + button + "\"\n+3 tap \"ButtonAtras\"\n";
}

// The z lesson's Listen test to its last card, and a little more.
const std::string listenToTheEnd =
    "+0 wait \"SilabaEscuchar (9)\" active 60\n+3 wait \"SilabaEscuchar (9)\" active 1\n";

// The Listen test's voices in `folder`'s run `name`: every one from `variant`, its syllables among them.
void expectListenIn(const test::TemporaryFolder& folder, const std::string& name,
                    const std::string& variant) {
    const auto voices = voicesHeard(heard(folder.path() / (name + ".jsonl")));
    std::set<std::string> syllables;
    for (const auto& [clip, from] : voices) {
        EXPECT_EQ(from, variant) << clip;
        syllables.insert(clip);
    }
    for (const std::string& syllable : SceneCatalog::course().leccionDeEscena(zLesson)->escuchar())
        EXPECT_TRUE(syllables.count(syllable)) << syllable << " was heard";
}

} // namespace

// España chosen in the settings is heard at once, in the z lesson's Listen test,
// and after a restart; Latinoamérica chosen again brings back today's voice.
TEST(ParrotVoiceFlow, TheSpanishChosenInTheSettingsSpeaksEveryBuiltInVoiceAndIsKept) {
    Locale none("C");
    test::TemporaryFolder folder;
    auto chosen =
        run(folder, "espana",
            test::acceptNotice + "+0 wait \"ButtonAjustes\" interactable 15\n+0.3 tap \"ButtonAjustes\"\n" +
                chooseVoice("ButtonVozEspana"),
            2400);
    ASSERT_EQ(chosen.exitCode, 0) << chosen.errors;
    const auto sample = voicesHeard(heard(folder.path() / "espana.jsonl"));
    const auto said = std::find_if(sample.begin(), sample.end(),
                                   [](const auto& v) { return v.first == "zeta, de zapato"; });
    ASSERT_NE(said, sample.end());
    EXPECT_EQ(said->second, "es-ES") << "the choice is said at once in its voice";
    EXPECT_EQ(sample.back().second, "es-ES") << "the welcome screen after it speaks España too";
    EXPECT_EQ(sample.front().second, "es-419") << "before the choice, the first start's Latinoamérica";
    EXPECT_EQ(stored(folder, "VozDePerico"), "España");

    plantListenTest(folder);
    auto listened = run(folder, "listen-espana", listenToTheEnd, 3600, {"--scene", zLesson});
    ASSERT_EQ(listened.exitCode, 0) << listened.errors;
    expectListenIn(folder, "listen-espana", "es-ES");

    auto back =
        run(folder, "latinoamerica", chooseVoice("ButtonVozLatinoamerica"), 1200, {"--scene", "Ajustes"});
    ASSERT_EQ(back.exitCode, 0) << back.errors;
    EXPECT_EQ(stored(folder, "VozDePerico"), "Latinoamérica");
    plantListenTest(folder);
    auto again = run(folder, "listen-latinoamerica", listenToTheEnd, 3600, {"--scene", zLesson});
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    expectListenIn(folder, "listen-latinoamerica", "es-419");
}

// A first start takes the system's Spanish; Spain's only for es_ES.
TEST(ParrotVoiceFlow, TheFirstStartPicksTheVoiceOfTheSystemsLocale) {
    for (const auto& [locale, voice] : std::vector<std::pair<const char*, const char*>>{
             {"es_ES.UTF-8", "España"}, {"es_MX.UTF-8", "Latinoamérica"}, {"C", "Latinoamérica"}}) {
        SCOPED_TRACE(locale);
        Locale system(locale);
        test::TemporaryFolder folder;
        auto started = run(folder, "start", "+0 wait \"ButtonAceptar\" interactable 15\n", 900);
        ASSERT_EQ(started.exitCode, 0) << started.errors;
        EXPECT_EQ(stored(folder, "VozDePerico"), voice);
    }
}

// Every letter says its name when it is shown ("eme, de mamá" with mamá's picture on
// the board); the first time, how to trace; "¡Listo!" before any tracing, a gentle word.
TEST(ParrotVoiceFlow, TheLettersSayTheirNamesAndShowTheirWordsPictures) {
    Locale none("C");
    test::TemporaryFolder folder;
    const auto& letters = SceneCatalog::course().letras();
    std::string script = "+0 wait \"ButtonResultado\" interactable 15\n+4.5 tap \"ButtonResultado\"\n+3 wait "
                         "\"ButtonDerecha\" interactable 2\n";
    for (std::size_t i = 1; i < letters.size(); ++i) {
        script += "+2.6 tap \"ButtonDerecha\"\n";
        if (letters[i].letra() == "m")
            script += "+0.3 wait \"Dibujo mamá\" active 2\n+0 screenshot " +
                      (folder.path() / "eme.png").string() + "\n";
    }
    script += "+3 wait \"ButtonDerecha\" interactable 2\n";
    auto letterRun = run(folder, "letras", script, 7200, {"--scene", "Abecedario"});
    ASSERT_EQ(letterRun.exitCode, 0) << letterRun.errors;
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "eme.png"));

    std::vector<std::string> said;
    for (const auto& [clip, variant] : voicesHeard(heard(folder.path() / "letras.jsonl"))) {
        EXPECT_EQ(variant, "es-419");
        said.push_back(clip);
    }
    std::vector<std::string> expected = {VocesDelCurso::deLetra(letters[0]).nombre(),
                                         OtrosSonidos::sigueLaFlecha, OtrosSonidos::primeroTraza};
    for (std::size_t i = 1; i < letters.size(); ++i)
        expected.push_back(VocesDelCurso::deLetra(letters[i]).nombre());
    EXPECT_EQ(said, expected);
    EXPECT_EQ(expected[3 + 11], "eme, de mamá");
    EXPECT_EQ(expected[3 + 13], "ñ") << "eñe has no word of the course";
}
