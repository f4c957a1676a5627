/*
 * Chooses a colour, capitals and a still background in the settings by script, then checks that
 * they show in the app and outlast a restart. The helpers build pieces of input script that the
 * test joins in the order the screens are reached, and the pictures those scripts take are judged
 * pixel by pixel. A second run on the same data folder repeats the welcome screen and the solar
 * system without touching the settings. Last, readBack opens the folder in the test's own process,
 * reads the stored choices and builds the lesson to see what its cards say.
 */
#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "platform/render/Surface.h"
#include "platform/text/TextCase.h"
#include "platform/ui/Text.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace perico;
using test::runApp;
using test::writeScript;

namespace {

// The device name under which readBack opens the folder that the app runs used.
constexpr const char* device = "Tableta_Prueba";
constexpr const char* lessonScene = "LeccionMaMeMiMoMu";
// The colour expected after tapping ColorBosque, both in the pictures and in the store. It is
// compared exactly, alpha included.
const Color32 forest{27, 94, 32, 255};

// The scripts that take a picture and the checks that load it both get the path from here, so the
// two agree.
std::string shot(const test::TemporaryFolder& folder, const std::string& name) {
    return (folder.path() / name).string();
}

// One swipe to the left moves the settings strip a page on.
const std::string nextPage = "drag 1000 300 300 300 0.4\n";

// From the welcome screen: a preset colour, capitals and a still background, then back.
std::string chooseSettings() {
    // The colour is on the first page, the capitals one swipe on and the still background two
    // swipes after that. The 1.2 s after a swipe let the strip come to rest before the next tap or
    // swipe.
    return "+0 wait \"ButtonAjustes\" tappable 15\n"
           "+0.3 tap \"ButtonAjustes\"\n"
           "+0 wait \"ButtonAtras\" interactable 15\n"
           "+0.3 tap \"ColorBosque\"\n"
           "+0.3 " +
           nextPage + "+1.2 tap \"ButtonMayusculas\"\n+0.3 " + nextPage + "+1.2 " + nextPage +
           "+1.2 tap \"ButtonFondoQuieto\"\n"
           "+0.5 tap \"ButtonAtras\"\n";
}

// The welcome screen, then two pictures of the solar system a second apart, once
// its progress bars have filled.
// On a first visit the solar system's tutorial is skipped: its hand moves.
std::string welcomeAndSolarSystem(const test::TemporaryFolder& folder, const std::string& run,
                                  bool firstVisit) {
    // The later run leaves these steps out, because a wait for a help button that does not come up
    // would stop the script.
    const std::string skipHelp =
        firstVisit ? "+0 wait \"ButtonOmitirAyuda\" active 15\n+0 tap \"ButtonOmitirAyuda\"\n" : "";
    // The run's name starts each file name, so "first" and "again" keep separate pictures in the
    // one folder.
    return "+0 wait \"ButtonAprenderAleer\" interactable 15\n"
           "+1 screenshot " +
           shot(folder, run + "-welcome.png") +
           "\n"
           "+0 tap \"ButtonAprenderAleer\"\n"
           "+0 wait \"ButtonAtras\" interactable 15\n" +
           skipHelp + "+2.5 screenshot " + shot(folder, run + "-solar-1.png") +
           "\n"
           "+1 screenshot " +
           shot(folder, run + "-solar-2.png") + "\n";
}

// The m lesson's Listen test from the solar system, pictured once its cards are up.
std::string listenToTheMLesson(const test::TemporaryFolder& folder) {
    // The short drag moves the lesson list to the left before the tap. Card 9 is the last of the
    // ten, numbered from 0, so the picture is taken when the whole row is up.
    return "+0.3 tap \"ButtonNeptuno\"\n"
           "+0 wait \"ButtonEscucharMaMeMiMoMu\" interactable 15\n"
           "+0.3 drag 900 400 500 400 0.4\n"
           "+1.5 tap \"ButtonEscucharMaMeMiMoMu\"\n"
           "+0 wait \"SilabaEscuchar (9)\" active 40\n"
           "+1 screenshot " +
           shot(folder, "listen-capitals.png") + "\n";
}

// The share of the picture's pixels that have exactly this colour.
double shareOf(const std::string& file, Color32 colour) {
    // Only exact matches count, so pixels where the colour is blended with something drawn over it
    // are left out.
    Surface picture = Surface::load(file);
    long count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == colour;
    // The cast comes before the division: 30 matching pixels of 100 give 0.3, where whole-number
    // division would give 0.
    return static_cast<double>(count) / (picture.width() * picture.height());
}

// Where two pictures first differ, or nothing when they are the same.
std::string difference(const std::string& a, const std::string& b) {
    Surface first = Surface::load(a), second = Surface::load(b);
    // Sizes are compared first, so the loops, bounded by the first picture, never ask for a pixel
    // outside the second.
    if (first.width() != second.width() || first.height() != second.height()) return "their sizes";
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (first.pixel(x, y) != second.pixel(x, y))
                return "the pixel " + std::to_string(x) + ", " + std::to_string(y);
    return "";
}

// The stored choices beside the texts of the lesson's cards, so that the test can compare both
// after the engine and the store are closed.
struct Kept {
    std::string letterCase, background, chosen;
    Color32 colour;
    std::vector<std::string> listenCards;
};

// What the data folder holds, and what the m lesson's Listen cards read when built over it.
Kept readBack(const std::filesystem::path& dataDir) {
    // Declared in the order they depend on each other: the engine further down runs on the store's
    // platform, and is destroyed before the store and SDL.
    SdlRuntime sdl(false);
    test::StoredData stored(dataDir, device);
    Kept kept;
    kept.letterCase = SaveOpenPlayerData::GetString("MayusculaOminuscula", "");
    kept.background = SaveOpenPlayerData::GetString("DynamicStaticBackground", "");
    kept.chosen = SaveOpenPlayerData::GetString("usuarioCambioColorFondopantalla", "");
    // The fallback is fully transparent black, which differs from the colour the test expects, so
    // a missing record cannot pass.
    kept.colour = SaveOpenPlayerData::GetColor32("ColorFondoElegido", {0, 0, 0, 0});

    // The lesson is started directly here, not through its Listen button, so the record that
    // selects the Listen test has to be in place before startWith.
    SaveOpenPlayerData::SetString("ObjetosPruebasAprenderLeer", "objetosEscuchar");
    Engine engine(stored.platform());
    addStandardSystems(engine);
    SceneCatalog::addAll(engine.sceneLoader());
    engine.startWith(lessonScene);
    // Steps at most 2400 frames of 1/60 s, that is 40 s of the app's time, and stops as soon as
    // the last card exists.
    for (int frame = 0; frame < 60 * 40 && !engine.find("SilabaEscuchar (9)"); ++frame)
        engine.frame(1.0 / 60);
    for (int card = 0; card < 10; ++card) {
        SceneObject* object = engine.find("SilabaEscuchar (" + std::to_string(card) + ")");
        // A card that is absent or has no text becomes "<missing>", so the list keeps its ten
        // places and a failed comparison shows which card it was.
        const Text* text = object ? object->getComponentInChildren<Text>() : nullptr;
        kept.listenCards.push_back(text ? text->text() : "<missing>");
    }
    return kept;
}

// Turns the course's syllables into the texts expected on the cards, keeping their order.
std::vector<std::string> inCapitals(const std::vector<std::string>& syllables) {
    std::vector<std::string> upper;
    for (const std::string& s : syllables)
        upper.push_back(TextCase::upper(s));
    return upper;
}

} // namespace

TEST(SettingsFlow, ColourCapitalsAndAStillBackgroundChosenInTheSettingsAreSeenEverywhereAndKept) {
    test::TemporaryFolder folder;
    const std::string first = test::acceptNotice + chooseSettings() +
                              welcomeAndSolarSystem(folder, "first", true) + listenToTheMLesson(folder);
    auto events = folder.path() / "first.jsonl";
    auto run = runApp(folder, writeScript(folder, "first.txt", first), events, 6000);
    ASSERT_EQ(run.exitCode, 0) << run.errors << first;
    // WELCOME appears twice because the back button of the settings returns there before the
    // course is opened.
    EXPECT_EQ(test::eventValues(test::readEvents(events), "scene", "name"),
              (std::vector<std::string>{"Inicio", "WELCOME", "Ajustes", "WELCOME", "SistemaSolar",
                                        "Nivel Neptuno", lessonScene}));
    // A share of 0.3 leaves room for the buttons and figures that cover part of the background.
    EXPECT_GT(shareOf(shot(folder, "first-welcome.png"), forest), 0.3) << "the welcome screen's background";
    EXPECT_EQ(difference(shot(folder, "first-solar-1.png"), shot(folder, "first-solar-2.png")), "")
        << "nothing moves in the solar system on a still background";
    EXPECT_TRUE(std::filesystem::exists(shot(folder, "listen-capitals.png")));

    // A restart with the same data keeps all three.
    auto again = folder.path() / "again.jsonl";
    // This script never opens the settings, so what the pictures show can only come from the
    // stored data.
    auto second = runApp(
        folder, writeScript(folder, "again.txt", welcomeAndSolarSystem(folder, "again", false)), again, 900);
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_GT(shareOf(shot(folder, "again-welcome.png"), forest), 0.3);
    EXPECT_EQ(difference(shot(folder, "again-solar-1.png"), shot(folder, "again-solar-2.png")), "");

    // Read after both runs, because readBack itself writes a record into the folder.
    const Kept kept = readBack(folder.path());
    EXPECT_EQ(kept.letterCase, "Mayuscula");
    EXPECT_EQ(kept.background, "Static");
    EXPECT_EQ(kept.chosen, "Si");
    EXPECT_EQ(kept.colour, forest);
    const Leccion& lesson = *SceneCatalog::course().leccionDeEscena(lessonScene);
    EXPECT_EQ(kept.listenCards, inCapitals(lesson.escuchar()));
    // The expected list was made with TextCase::upper, so a literal letter also catches a
    // conversion that changes nothing.
    EXPECT_EQ(kept.listenCards.front().substr(0, 1), "M");
}
