#include "Scenes/Common/Sounds.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/MuestraAprendizajeYhabilitaNuevosNiveles.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/CrearEditarLecciones/AudioRecorder.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/CaptureSourceFactory.h"
#include "platform/audio/Microphone.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "platform/render/Surface.h"
#include "platform/ui/Image.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/VoiceClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

using namespace perico;
using test::runApp;
using test::writeScript;

namespace {

constexpr const char* device = "Tableta_Prueba";
constexpr const char* lessonScene = "LeccionMaMeMiMoMu";

const Leccion& mLesson() {
    return *SceneCatalog::course().leccionDeEscena(lessonScene);
}

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}
std::string indexed(const char* name, std::size_t oneBased) {
    return quoted(std::string(name) + " (" + std::to_string(oneBased) + ")");
}

// Fresh start: the notice accepted, the course, Neptune, and one swipe to the m lesson's Write button.
std::string welcomeToTheMLessonWrite() {
    const std::string button = quoted("ButtonEscribir" + mLesson().clave());
    return test::acceptNotice +
           "+0 wait \"ButtonAprenderAleer\" tappable 15\n+0.3 tap \"ButtonAprenderAleer\"\n"
           "+0 wait \"ButtonNeptuno\" tappable 15\n+0.3 tap \"ButtonNeptuno\"\n"
           "+0 wait " +
           button + " interactable 15\n+0.3 drag 900 400 500 400 0.4\n+1.5 tap " + button + "\n" +
           // The first-use tutorial of the Write test is skipped: it guides another way.
           "+0 wait \"AyudaMaMeMiMoMuEscribir-1\" active 20\n+0.2 tap "
           "\"CanvasAyudaEscribir/EsquinaOmitir/ButtonOmitirAyuda\"\n";
}

// Each tile as it comes up onto its slot; before that, tile `wrongTile` onto the slot
// of tile `wrongSlot`. The straight paths from the tiles' home meet no other slot, on
// the way there or home.
std::string formTheWords(std::size_t wrongTile, std::size_t wrongSlot) {
    std::ostringstream script;
    std::size_t count = 0;
    for (const auto& word : mLesson().palabras())
        count += word.silabas().size();
    for (std::size_t k = 1; k <= count; ++k) {
        script << "+0 wait " << indexed("ImageSilabaArrastrarFormarPalabra", k) << " active 15\n";
        // The first tile waits for the scene-load cover to lift, the others grow in.
        const char* pause = k == 1 ? "+1.5" : "+0.6";
        if (k == wrongTile) {
            script << pause << " drag " << indexed("ImageSilabaArrastrarFormarPalabra", k) << " "
                   << indexed("CasillaFormarPalabra", wrongSlot) << " 0.6\n";
            pause = "+1.0";
        }
        script << pause << " drag " << indexed("ImageSilabaArrastrarFormarPalabra", k) << " "
               << indexed("CasillaFormarPalabra", k) << " 0.6\n";
    }
    return script.str();
}

// The stage's next button once it has popped in; the next stage slides down meanwhile.
std::string next(const char* button) {
    return std::string("+0 wait \"") + button + "\" tappable 15\n+0.6 tap \"" + button + "\"\n+1.2";
}

// The parrot dictates; then the syllables in order into the box, after a wrong one first
// when asked (1-based, 0 for none).
std::string writeTheSentence(std::size_t sentence, std::size_t wrongFirst) {
    const char* parrot = sentence == 0 ? "PericoDictaUno" : "PericoDictaDos";
    const char* box =
        sentence == 0 ? "\"ImageContenedorOracionAformarUno\"" : "\"ImageContenedorOracionAformarDos\"";
    std::ostringstream script;
    script << " tap \"" << parrot << "\"\n+0 wait " << indexed("SilabaOracion", 1) << " interactable 15\n";
    if (wrongFirst)
        script << "+0.3 drag " << indexed("SilabaOracion", wrongFirst) << " " << box << " 0.5\n+0.7";
    else
        script << "+0.3";
    const std::size_t count = mLesson().oraciones()[sentence].silabas().size();
    for (std::size_t k = 1; k <= count; ++k)
        script << (k == 1 ? "" : "+0.7") << " drag " << indexed("SilabaOracion", k) << " " << box << " 0.5\n";
    return script.str();
}

// The app's services over a data folder, as the executable sees it.
struct Store {
    explicit Store(const std::filesystem::path& dataDir) : platform(options(dataDir)), scope(platform) {}
    static PlatformOptions options(const std::filesystem::path& dataDir) {
        PlatformOptions o;
        o.dataDir = dataDir;
        o.deviceIdentity = device;
        o.echoLog = false;
        return o;
    }
    Platform platform;
    PlatformScope scope;
};

// The fill and colour of the m lesson's Write bar once the menu has animated it.
std::pair<float, Color> writeBarOnTheMenu(const std::filesystem::path& dataDir) {
    Store store(dataDir);
    Engine engine(store.platform);
    addStandardSystems(engine);
    SceneCatalog::addAll(engine.sceneLoader());
    engine.startWith("Nivel Neptuno");
    for (int i = 0; i < 180; ++i)
        engine.frame(1.0 / 60);
    for (SceneObject* entry : engine.findAll("EntradaLeccion (2)", false)) {
        const auto* progress = entry->getComponent<MuestraAprendizajeYhabilitaNuevosNiveles>();
        if (!progress || progress->claveObtieneProgresoLeccion != mLesson().clave()) continue;
        const Image* bar = progress->indicadorAprendizajeDeColor.at(2)->getComponent<Image>();
        return {bar->fillAmount(), bar->color()};
    }
    return {-1, Color::clear()};
}

using Names = std::vector<std::string>;

} // namespace

// By the score table two mistakes leave 96, and the Write test adds 3 coins.
TEST(WriteFlow, FromWelcomeTheMLessonsWriteTestWithTwoWrongTilesStoresNinetySixAndThreeCoins) {
    test::TemporaryFolder folder;
    const auto shot = folder.path() / "write-finished.png";
    const std::string script =
        welcomeToTheMLessonWrite() + formTheWords(1, 3) + next("BotonIrAEscribirOracion") +
        writeTheSentence(0, 2) + next("BotonSiguienteOracion") + writeTheSentence(1, 0) +
        "+0 wait \"BotonTerminaEscribir\" tappable 15\n+0.6 tap \"BotonTerminaEscribir\"\n"
        "+0 wait \"ScreenFinishEscribir\" active 5\n+1 screenshot " +
        shot.string() + "\n+1.5 tap \"ButtonContinuar\"\n+0 wait \"ButtonEscribir" + mLesson().clave() +
        "\" interactable 15\n";
    auto events = folder.path() / "write.jsonl";
    auto run = runApp(folder, writeScript(folder, "write.txt", script), events, 9000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    EXPECT_EQ(test::eventValues(test::readEvents(events), "scene", "name"),
              (Names{"Inicio", "WELCOME", "SistemaSolar", "Nivel Neptuno", lessonScene, "Nivel Neptuno"}));
    EXPECT_TRUE(std::filesystem::exists(shot)) << "the Write test reached its finish screen";
    const Names sounds = test::eventValues(test::readEvents(events), "sound", "clip");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "error"), 2)
        << "the wrong tile of the words stage and the wrong syllable of the first sentence each sound the "
           "mistake";
    const auto firstMistake = std::find(sounds.begin(), sounds.end(), "error");
    EXPECT_GE(std::count(firstMistake, sounds.end(), "toque"), 10) << "each right placement after it pops";
    {
        Store store(folder.path());
        EXPECT_EQ(SaveOpenPlayerData::GetInt("Progress" + mLesson().clave() + "Write"), 96);
        EXPECT_EQ(SaveOpenPlayerData::GetDecryptedString("SavedCoins", "0"), "3");
    }
    const auto [fill, colour] = writeBarOnTheMenu(folder.path());
    EXPECT_NEAR(fill, 0.96f, 1e-4) << "the menu's Write bar";
    EXPECT_EQ(colour, (Color{0, 1, 0, 1})) << "green from 70";
}

namespace {

// A parent's recording of the first sentence, made as the editor makes it: the
// recorder capturing from the microphone, here fed from a WAV file as --mic feeds it.
void recordTheFirstSentence(const test::TemporaryFolder& folder, float seconds) {
    const auto voice = test::VoiceClips::spoken(mLesson().oraciones()[0].texto(), 50, 80);

    Store store(folder.path());
    store.platform.microphone().setSource(CaptureSourceFactory::fromFlag(voice.string()));
    Engine engine(store.platform);
    addStandardSystems(engine);
    engine.sceneLoader().add("Editor", [](Scene&) {});
    engine.startWith("Editor");
    engine.frame(1.0 / 60);
    ASSERT_TRUE(AudioRecorder::StartRecording(10, "Sentences/" + mLesson().oraciones()[0].texto()));
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i)
        engine.frame(1.0 / 60);
    ASSERT_TRUE(AudioRecorder::StopRecording());
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::UseRecordedAudio.nombre), "Yes");
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::ObjetosPruebasAprenderLeer.nombre),
                                  "objetosEscribir");
}

// Yellow pixels of the written sentence's line under the box, on a 1280 x 720 shot.
int writtenInk(const std::filesystem::path& shot) {
    Surface picture = Surface::load(shot);
    int ink = 0;
    for (int y = 280; y < 326; ++y)
        for (int x = 330; x < 1110; ++x) {
            const Color32 p = picture.pixel(x, y);
            if (p.r > 200 && p.g > 140 && p.b < 90) ++ink;
        }
    return ink;
}

} // namespace

TEST(WriteFlow, WithTheParentsRecordingTheFinalReadingWritesTheSentenceLetterByLetter) {
    SdlRuntime sdl(false);
    test::TemporaryFolder folder;
    // espeak-ng's slowest "mi mamá me ama" lasts about 2.4 s: 0.15 s or more a letter.
    constexpr float recording = 2.8f;
    recordTheFirstSentence(folder, recording);

    std::string script = formTheWords(0, 0) + next("BotonIrAEscribirOracion") + writeTheSentence(0, 0);
    std::vector<std::filesystem::path> shots;
    for (int i = 0; i < 36; ++i) {
        shots.push_back(folder.path() / ("lectura-" + std::to_string(i) + ".png"));
        script += (i == 0 ? "+0.3" : "+0.1") + std::string(" screenshot ") + shots.back().string() + "\n";
    }
    auto events = folder.path() / "recorded.jsonl";
    auto run =
        runApp(folder, writeScript(folder, "recorded.txt", script), events, 3000, {"--scene", lessonScene});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const auto sounds = test::eventValues(test::readEvents(events), "sound", "clip");
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), "Sentences/" + mLesson().oraciones()[0].texto()), 2)
        << "the recording dictates and reads";
    std::vector<int> ink;
    for (const auto& shot : shots)
        ink.push_back(writtenInk(shot));
    EXPECT_TRUE(std::is_sorted(ink.begin(), ink.end())) << "the sentence only grows";
    const std::set<int> states(ink.begin(), ink.end());
    // The letters that show (11 without the three spaces) and the empty line; syllable by
    // syllable there would be at most 7.
    EXPECT_GE(states.size(), 11u);
    EXPECT_GT(ink.back(), 0);
}

// A touch on the sentence stage's instruction just after the last syllable is
// placed would run into the parrot's reading of the sentence: it is refused.
TEST(WriteFlow, TheSentenceInstructionIsNotSpokenIntoTheReadingOfTheSentence) {
    test::TemporaryFolder folder;
    {
        Store store(folder.path());
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::ObjetosPruebasAprenderLeer.nombre),
                                      "objetosEscribir");
    }
    const std::string line = "\"FormarOracionUno/BordeSuperior/InstruccionEscribirOracion\"";
    const std::string script = formTheWords(0, 0) + next("BotonIrAEscribirOracion") + writeTheSentence(0, 0) +
                               "+0.6 tap " + line + "\n+6 tap " + line + "\n";
    auto events = folder.path() / "touched.jsonl";
    auto run =
        runApp(folder, writeScript(folder, "touched.txt", script), events, 3000, {"--scene", lessonScene});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const std::string& instruction = OtrosSonidos::escribeLoQueDice;
    const float length =
        Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, instruction))->length();
    const std::set<std::string> effects = {"musica", "boton", "toque", "acierto", "error", "moneda"};
    std::vector<double> said;
    std::vector<double> others;
    for (const auto& event : test::readEvents(events)) {
        if (event.value("type", "") != "sound") continue;
        const std::string clip = event["clip"];
        if (clip == instruction)
            said.push_back(event["time"]);
        else if (!effects.count(clip))
            others.push_back(event["time"]);
    }
    ASSERT_EQ(said.size(), 1u) << "the second touch, once the sentence has been read, is heard";
    for (double other : others)
        EXPECT_FALSE(other > said[0] && other < said[0] + length)
            << "a clip at " << other << " s under the instruction";
}
