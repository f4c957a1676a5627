// A parent records the m lesson with a microphone (a spoken syllable from a WAV
// file), saves it, and the child's Listen test then speaks with those recordings.

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/files/FileSystem.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace perico;
using test::writeScript;

namespace {

constexpr const char* device = "Tableta_Prueba";
// These five syllables, the two words and the two sentences checked in the test make up the nine
// items that the script records.
const std::vector<std::string> mSyllables{"ma", "me", "mi", "mo", "mu"};

// Looks through the folders of PATH in order and returns the first match as a full path, or an
// empty path when no folder has the program.
std::filesystem::path onPath(const std::string& program) {
    // getenv returns null for an unset variable, and a string stream cannot be built from null,
    // hence the fallback folder.
    std::stringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (std::filesystem::exists(std::filesystem::path(folder) / program))
            return std::filesystem::path(folder) / program;
    return {};
}

// The parent's voice: espeak-ng saying a syllable into a WAV file.
std::filesystem::path spokenSyllable(const test::TemporaryFolder& folder) {
    std::filesystem::path espeak = onPath("espeak-ng");
    // An EXPECT, since gtest's ASSERT macros return without a value and so cannot be used in a
    // function that returns a path.
    EXPECT_FALSE(espeak.empty()) << "espeak-ng is needed to speak into the microphone";
    std::filesystem::path wav = folder.path() / "ma.wav";
    // With -w the speech goes into the file and not to the loudspeaker. This one "ma" serves as
    // the microphone's sound for all nine items, so the test checks which recordings exist and are
    // played, not what they say.
    auto made = test::AppRun::run(espeak, {"-v", "es-419", "-w", wav.string(), "ma"});
    EXPECT_EQ(made.exitCode, 0) << made.errors;
    return wav;
}

// Welcome, the gate (the editor button held for 2.5 s), the m lesson, each of its
// nine items recorded for 1.5 s, and the save once it opens.
std::string recordTheMLesson(const std::filesystem::path& midRecording) {
    std::ostringstream script;
    script << test::acceptNotice +
                  "+0 wait \"ButtonEditarLecciones\" interactable 15\n"
                  "+0.3 drag \"ButtonEditarLecciones\" \"ButtonEditarLecciones\" 2.5\n"
                  "+0 wait \"ButtonAbrirEditor\" tappable 15\n+0.5 tap \"ButtonAbrirEditor\"\n"
                  "+0 wait \"ButtonLeccion (1)\" tappable 15\n"
                  "+1 tap \"ButtonLeccion (1)\"\n";
    for (int slot = 0; slot < 9; ++slot) {
        script << "+0.5 tap \"ButtonGrabar (" << slot << ")\"\n";
        // The sixth item is photographed while it records. Its wait is split into 0.8 s before the
        // picture and 0.7 s after it, which keeps the same 1.5 s as the others. The "+0.7" has no
        // line end because the tap appended below completes it.
        if (slot == 5)
            script << "+0.8 screenshot " << midRecording.string() << "\n+0.7";
        else
            script << "+1.5";
        // The same button starts and stops a recording, so each slot gets two taps.
        script << " tap \"ButtonGrabar (" << slot << ")\"\n";
    }
    script << "+0 wait \"ButtonGuardar\" tappable 10\n+0.5 tap \"ButtonGuardar\"\n";
    return script.str();
}

// Begins in Neptune's menu, where the run is started with --scene. The drag from x 900 to 500
// moves the menu along before the button is tapped, and the 1.5 s give it time to settle. The last
// wait allows the test up to 60 s to reach its finish screen.
std::string listenToTheMLesson() {
    return "+0 wait \"ButtonEscucharMaMeMiMoMu\" interactable 15\n"
           "+0.3 drag 900 400 500 400 0.4\n"
           "+1.5 tap \"ButtonEscucharMaMeMiMoMu\"\n"
           "+0 wait \"ScreenFinishEscuchar\" active 60\n";
}

// The app's data folder is "data" inside the test's folder.
test::AppRun runApp(const test::TemporaryFolder& folder, const std::vector<std::string>& extra,
                    const std::filesystem::path& script, const std::filesystem::path& events, int frames) {
    return test::runApp(folder.path() / "data", script, events, frames, extra);
}

// Whether the current store holds a recording.
bool hasRecording(std::string_view folder, const std::string& name) {
    // Builds the path from the same keys as the app's storage, so it must be asked while the test
    // holds a StoredData open on the right folder.
    return FileSystem::isFile(SaveOpenPlayerData::GetFilePath(ClavesGuardado::Grabacion(folder, name)));
}

using Names = std::vector<std::string>;

} // namespace

// Two runs share one data folder. The first records and saves the lesson; between them the test
// opens the store, checks the files and switches recorded audio on; the second plays the Listen
// test and logs the name of each clip.
TEST(EditorFlow, AParentRecordsTheMLessonAndItsListenTestSpeaksWithThoseRecordings) {
    test::TemporaryFolder folder;
    std::filesystem::path voice = spokenSyllable(folder);
    const auto shot = folder.path() / "recording.png";
    auto recordEvents = folder.path() / "editor.jsonl";
    auto recorded = runApp(folder, {"--mic", voice.string()},
                           writeScript(folder, "editor.txt", recordTheMLesson(shot)), recordEvents, 3600);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
    EXPECT_EQ(test::eventValues(test::readEvents(recordEvents), "scene", "name"),
              (Names{"Inicio", "WELCOME", "Padres", "CrearEditarLecciones"}));
    EXPECT_TRUE(std::filesystem::exists(shot));
    // Any logged message that does not start with the advertisement's text fails the test, so a
    // fault while recording or saving shows up even if the app exits normally.
    for (const auto& error : test::eventValues(test::readEvents(recordEvents), "error", "message"))
        EXPECT_EQ(error.rfind("interstitial ad", 0), 0u)
            << "only the desktop's missing ad network: " << error;
    {
        // The block ends the store's life before the second run opens the same folder.
        test::StoredData store(folder.path() / "data", device);
        for (const auto& syllable : mSyllables)
            EXPECT_TRUE(hasRecording(ClavesGuardado::carpetaSilabas, syllable)) << syllable;
        for (const char* word : {"mamá", "mimo"})
            EXPECT_TRUE(hasRecording(ClavesGuardado::carpetaPalabras, word)) << word;
        for (const char* sentence : {"mi mamá me ama", "amo a mi mamá"})
            EXPECT_TRUE(hasRecording(ClavesGuardado::carpetaOraciones, sentence)) << sentence;
        // A syllable from outside the lesson, to show that hasRecording can also answer no.
        EXPECT_FALSE(hasRecording(ClavesGuardado::carpetaSilabas, "pa"));
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::UseRecordedAudio.nombre), "Yes");
    }

    auto listenEvents = folder.path() / "listen.jsonl";
    auto listened = runApp(folder, {"--scene", "Nivel Neptuno"},
                           writeScript(folder, "listen.txt", listenToTheMLesson()), listenEvents, 3000);
    ASSERT_EQ(listened.exitCode, 0) << listened.errors;
    // A set, because a syllable may be played several times and just its presence matters here.
    std::set<std::string> clips;
    for (const auto& clip : test::eventValues(test::readEvents(listenEvents), "sound", "clip"))
        clips.insert(clip);
    // A recording is logged with its folder, as in Syllables/ma, and the built-in voice as plain
    // ma. The set compares whole names, so the one cannot be taken for the other.
    for (const auto& syllable : mSyllables) {
        EXPECT_TRUE(clips.count("Syllables/" + syllable)) << "the recording of " << syllable << " plays";
        EXPECT_FALSE(clips.count(syllable)) << "the built-in " << syllable << " does not";
    }
}

// No --mic is given here, and the scene is opened directly, without the welcome or the gate. Once
// the dialog's button has been tapped, the button for the sound settings must become usable.
TEST(EditorFlow, WithoutAnyMicrophoneTheEditorShowsTheMicrophoneDialog) {
    test::TemporaryFolder folder;
    const auto shot = folder.path() / "dialog.png";
    auto events = folder.path() / "dialog.jsonl";
    auto script = writeScript(folder, "dialog.txt",
                              "+0 wait \"DialogoPermisoMicrofono\" active 5\n"
                              "+0.5 tap \"ButtonPermitirMicrofono\"\n"
                              "+1.5 wait \"ButtonAjustesSonido\" interactable 5\n"
                              "+0 screenshot " +
                                  shot.string() + "\n");
    auto run = runApp(folder, {"--scene", "CrearEditarLecciones"}, script, events, 400);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The picture is the script's last step, so its file shows that the steps before it were
    // reached.
    EXPECT_TRUE(std::filesystem::exists(shot));
}
