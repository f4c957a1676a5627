// The whole app with "Perico me escucha" on: the m lesson's Listen test with the
// headless microphone fed a WAV (--mic), and the parents' report after it.
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceDetector.h"
#include "platform/audio/WavFile.h"
#include "tests/support/AppRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/VoiceClips.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace perico;
using perico::test::VoiceClips;

namespace {

// Both the app and the store tool are given this name, and StoredData is opened with it, so that
// they all read and write the same device's data.
constexpr const char* device = "Tableta_Prueba";
constexpr const char* lessonKey = "MaMeMiMoMu";
constexpr const char* lessonScene = "LeccionMaMeMiMoMu";
// The store tool is expected in the same folder as the app's binary.
const std::filesystem::path storeTool = std::filesystem::path(PERICO_BINARY).parent_path() / "perico-store";
constexpr int rate = VoiceDetector::frequency;
// The child answers this long after each of Perico's clips ends.
constexpr double answerAfter = 0.4;
// From the speakers to the microphone.
constexpr double speakerDelay = 0.05;

// What one run of the app leaves behind: its event log, and the counters read from the store after
// the process has ended.
struct ListenRun {
    std::vector<nlohmann::json> events;
    int saidAloud = 0;
    // How many cards were listened to, answered or not: 10 for a full test with listening on, 0
    // with it off.
    int listenedFor = 0;
    int listenProgress = 0;
};

// The Listen test of the m lesson from its start, with listening on or off.
ListenRun runListen(const test::TemporaryFolder& folder, const std::string& name, bool listening,
                    const std::filesystem::path& microphone) {
    // The run's name picks both its data folder and its event file, so several runs can share one
    // temporary folder without mixing. report() finds the data again by the same name.
    const auto data = folder.path() / name;
    {
        // The inner block destroys this store object before the app is launched on the same
        // folder; a second one is opened afterwards to read the results.
        test::StoredData store(data, device);
        SaveOpenPlayerData::SetBool(std::string(ClavesGuardado::AceptaPoliticaPrivacidad.nombre), true);
        // Makes Listen the chosen test, so that the lesson scene goes straight to it.
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::ObjetosPruebasAprenderLeer.nombre),
                                      std::string(InterruptorDECamaras::objetosEscuchar));
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::PericoMeEscucha.nombre),
                                      listening ? "Yes" : "Null");
        for (const char* help :
             {"AyudaMaMeMiMoMuEscuchar", "AyudaMaMeMiMoMuOrdenar", "AyudaMaMeMiMoMuEscribir"})
            SaveOpenPlayerData::SetInt(help, 1);
    }
    const auto events = folder.path() / (name + ".jsonl");
    // At 60 frames a second, 5400 frames are 90 s. The fixed seed makes runs comparable: times
    // measured in one run are used to place sounds in the microphone file of the next.
    std::vector<std::string> args = {"--headless", "--frames", "5400",         "--data-dir", data.string(),
                                     "--device",   device,     "--seed",       "7",          "--scene",
                                     lessonScene,  "--events", events.string()};
    // An empty path means a run without a microphone file, so the option is left out altogether.
    if (!microphone.empty()) {
        args.push_back("--mic");
        args.push_back(microphone.string());
    }
    auto app = test::AppRun::run(PERICO_BINARY, args);
    // An EXPECT and not an ASSERT, because GoogleTest's fatal assertions return without a value
    // and cannot be used in a function that returns one.
    EXPECT_EQ(app.exitCode, 0) << app.errors;
    ListenRun run;
    run.events = test::readEvents(events);
    test::StoredData store(data, device);
    run.saidAloud = SaveOpenPlayerData::GetInt(ClavesGuardado::DichasEnVozAlta(lessonKey));
    run.listenedFor = SaveOpenPlayerData::GetInt(ClavesGuardado::EscuchadasEnVozAlta(lessonKey));
    run.listenProgress =
        SaveOpenPlayerData::GetInt(ClavesGuardado::Progreso(lessonKey, ClavesGuardado::pruebaEscuchar));
    return run;
}

// Runs the store tool on the data folder of the run called `name`, which must have finished, and
// returns the text it prints.
std::string report(const test::TemporaryFolder& folder, const std::string& name) {
    auto run = test::AppRun::run(
        storeTool, {"--data-dir", (folder.path() / name).string(), "--device", device, "report"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return run.output;
}

// The time of the first "listening" event, which serves as second 0 of the microphone file.
// Without such an event the test is marked as failed, and the 0 returned only lets the caller
// finish.
double listeningStarted(const std::vector<nlohmann::json>& events) {
    for (const auto& event : events)
        if (event["type"] == "listening") return event["time"].get<double>();
    ADD_FAILURE() << "the microphone never opened";
    return 0;
}

// Perico's clips as they played, from the microphone's opening on: their start and sound.
struct Played {
    // Seconds since the microphone opened, not since the app started, so it can be used directly
    // as a position in the WAV.
    double at;
    // Samples at `rate`; dividing their number by it gives the clip's length in seconds.
    std::vector<float> sound;
};
// Keeps the sounds whose path contains `folder`. The check for "file" comes before the field is
// read, since reading a missing key of a constant JSON object is not allowed. Sounds from before
// the opening are dropped, as their position would be negative.
std::vector<Played> pericosClips(const std::vector<nlohmann::json>& events, const std::string& folder = "") {
    const double start = listeningStarted(events);
    std::vector<Played> clips;
    for (const auto& event : events)
        if (event["type"] == "sound" && event.contains("file") && event["time"].get<double>() >= start &&
            event["file"].get<std::string>().find(folder) != std::string::npos)
            clips.push_back(
                {event["time"].get<double>() - start, VoiceClips::load(event["file"].get<std::string>())});
    return clips;
}

// Adds the sound to what is already there, so overlapping sounds are summed, and lengthens the
// buffer with silence when needed. `at` must not be negative, because it becomes an unsigned
// index.
void mixInto(std::vector<float>& wav, double at, const std::vector<float>& sound, float gain) {
    auto first = static_cast<std::size_t>(std::lround(at * rate));
    if (wav.size() < first + sound.size()) wav.resize(first + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i)
        wav[first + i] += gain * sound[i];
}

// Writes a microphone file and returns its path. The samples are taken by value, since they are
// padded and mixed with noise here while the caller goes on adding to its own copy.
std::filesystem::path save(const test::TemporaryFolder& folder, const std::string& name,
                           std::vector<float> samples) {
    // At least 3 s follow the last sound and the file is never shorter than 80 s: 70 s of sound
    // gives 80 s, and 79 s gives 82 s. An empty vector gives 80 s of room noise alone.
    samples.resize(std::max<std::size_t>(samples.size() + 3 * rate, 80 * rate), 0.0f);
    // A quiet room rather than digital silence.
    std::vector<float> room = VoiceClips::scaled(VoiceClips::white(samples.size(), 1), 1e-8);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += room[i];
    auto path = folder.path() / (name + ".wav");
    // The samples are moved into the clip, so they must not be used after this.
    WavFile::savePcm16(path, AudioClip(name, 1, rate, std::move(samples)));
    return path;
}

// Every event except the microphone's own two kinds, as text. The text includes the times, so two
// runs are equal only if the same things happened at the same moments.
std::vector<std::string> cardSounds(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> lines;
    for (const auto& event : events)
        if (event["type"] != "listening" && event["type"] != "heard") lines.push_back(event.dump());
    return lines;
}

} // namespace

TEST(ListeningFlow, SilenceCountsNoneAndTheTestStillEnds) {
    test::TemporaryFolder folder;
    ListenRun quiet = runListen(folder, "silence", true, save(folder, "silence", {}));
    EXPECT_EQ(quiet.listenProgress, 100) << "the test ended and its reward was stored";
    EXPECT_EQ(quiet.saidAloud, 0);
    // All ten cards were listened to although none was answered, so the count of attempts does not
    // depend on the child speaking.
    EXPECT_EQ(quiet.listenedFor, 10);
    EXPECT_NE(report(folder, "silence").find("dichas en voz alta: 0 de 10"), std::string::npos);
}

TEST(ListeningFlow, AChildAnsweringEachClipCountsTenOfTenAndTheReportShowsIt) {
    // The child's answers are timed on a run in which the child is silent, card by
    // card: each answer moves the next card earlier, so the next answer is timed
    // on a run that has the answers before it.
    test::TemporaryFolder folder;
    std::vector<float> child;
    ListenRun run;
    // One answer per card, taken by index, so the nth is spoken after the nth card's clip.
    const std::vector<std::string> syllables = {"ma", "me", "mi", "mo", "mu", "me", "mo", "ma", "mu", "mi"};
    // Run number k has k answers in its recording: "child0" is silent and "child10" has all ten.
    // That means up to eleven runs of the app, each needed to learn when the next card is said.
    for (std::size_t answered = 0;; ++answered) {
        run = runListen(folder, "child" + std::to_string(answered), true,
                        save(folder, "child" + std::to_string(answered), child));
        // Running out of syllables also ends the loop, so a last answer that went unheard is
        // reported by the checks below and does not index past the list.
        if (run.saidAloud >= 10 || answered >= syllables.size()) break;
        // Fatal, because the next answer would otherwise be timed on a run in which an earlier one
        // had not counted.
        ASSERT_EQ(run.saidAloud, static_cast<int>(answered)) << "every answer so far was heard";
        std::vector<Played> cards = pericosClips(run.events, "/Syllables/");
        ASSERT_GT(cards.size(), answered);
        const Played& card = cards[answered];
        // The card's start, its length and the wait are added: a 0.6 s clip said at 10 s is
        // answered at 11 s.
        mixInto(child, card.at + static_cast<double>(card.sound.size()) / rate + answerAfter,
                VoiceClips::syllable(syllables[answered], 85, 150), 1.0f);
    }
    EXPECT_EQ(run.saidAloud, 10);
    EXPECT_EQ(run.listenedFor, 10);
    EXPECT_EQ(run.listenProgress, 100);
    // The tenth answer is first present in the run called "child10", so its folder is the one to
    // report on.
    EXPECT_NE(report(folder, "child10").find("dichas en voz alta: 10 de 10"), std::string::npos)
        << report(folder, "child10");
}

TEST(ListeningFlow, PericosOwnClipsFromTheSpeakersCountNone) {
    test::TemporaryFolder folder;
    // The quiet run exists to learn when each voice plays. Those voices are then mixed, slightly
    // late and at 0.6 of their level, into the recording for the second run.
    ListenRun quiet = runListen(folder, "quiet", true, save(folder, "quiet", {}));
    std::vector<float> echo;
    // Every voice Perico says in the test (the soundtrack's position in its loop is not in the events).
    for (const Played& clip : pericosClips(quiet.events, "/voices/"))
        mixInto(echo, clip.at + speakerDelay, clip.sound, 0.6f);
    ListenRun own = runListen(folder, "echo", true, save(folder, "echo", echo));
    EXPECT_EQ(own.saidAloud, 0);
    EXPECT_EQ(own.listenProgress, 100);
    // An echo taken for an answer would bring the next card forward, so equal events show more
    // than the zero count does.
    EXPECT_EQ(cardSounds(own.events), cardSounds(quiet.events)) << "the same test as in a quiet room";
}

TEST(ListeningFlow, OffTheTestIsTheSameWithAMicrophoneAsWithout) {
    test::TemporaryFolder folder;
    ListenRun without = runListen(folder, "without", false, {});
    // A minute of noise at full level, so that a microphone in use while the setting is off would
    // have plenty to react to.
    ListenRun with = runListen(folder, "with", false, save(folder, "voice", VoiceClips::white(60 * rate, 4)));
    EXPECT_EQ(cardSounds(with.events), cardSounds(without.events));
    EXPECT_EQ(with.listenedFor, 0);
    // With no card listened to, the report leaves the line out instead of showing 0 of 0.
    EXPECT_EQ(report(folder, "with").find("dichas en voz alta"), std::string::npos);
}
