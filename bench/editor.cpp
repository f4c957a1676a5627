// The lesson editor: one headless frame (update and draw) with the m lesson shown
// and a recording running, and saving a lesson's nine staged recordings against
// the floor of copying the same files with the standard library.
#include "Scenes/Editor/EditorScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/CrearEditarLecciones/AudioRecorder.h"
#include "Scripts/CrearEditarLecciones/EditLessonManager.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/CaptureSourceFactory.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Engine.h"
#include "platform/render/Surface.h"
#include "platform/ui/Button.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/VoiceClips.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <vector>

using namespace perico;

namespace {

// Opens the editor on its lesson and returns the manager, which belongs to the running scene, so
// the app must outlive the reference. The microphone and the lesson's position are set before the
// scene starts, and one frame runs before find() looks for the manager's object.
EditLessonManager& editorWithTheMLesson(test::HeadlessApp& app) {
    app.platform().microphone().setSource(
        CaptureSourceFactory::fromFlag(test::VoiceClips::spoken("ma", 50, 140).string()));
    SaveOpenPlayerData::SetInt(std::string(ClavesGuardado::PosLessonToEdit.nombre), 1);
    SceneCatalog::addAll(app.engine().sceneLoader());
    app.engine().startWith(EditorScene::name);
    app.host().frame();
    auto* manager = app.engine().find("EditLessonManager")->getComponent<EditLessonManager>();
    manager->ShowLessonInfo();
    return *manager;
}

void BM_EditorFrameWhileRecording(benchmark::State& state) {
    test::HeadlessApp app;
    EditLessonManager& manager = editorWithTheMLesson(app);
    // Starts the recording through the button itself, as a click by the parent would.
    manager.buttonsRecAudio[5]->sceneObject().getComponent<Button>()->click();
    // Thirty frames and one render go by untimed, so that one-time work of the first frames stays
    // out of the figure.
    for (int i = 0; i < 30; ++i)
        app.host().frame();
    app.host().render();
    for (auto _ : state) {
        app.host().frame();
        app.host().draw();
    }
}
BENCHMARK(BM_EditorFrameWhileRecording)->Unit(benchmark::kMillisecond);

// Nine staged recordings, each a second of a parent saying "ma", as a parent leaves
// them before saving.
void stageTheMLesson() {
    // Each row is a folder and a name, five syllables, two words and two sentences; the first is
    // staged under the temporary folder as Syllables/ma.
    const char* items[][2] = {{"Syllables", "ma"},
                              {"Syllables", "me"},
                              {"Syllables", "mi"},
                              {"Syllables", "mo"},
                              {"Syllables", "mu"},
                              {"Words", "mamá"},
                              {"Words", "mimo"},
                              {"Sentences", "mi mamá me ama"},
                              {"Sentences", "amo a mi mamá"}};
    for (const auto& item : items) {
        AudioRecorder::StartRecording(1, std::string(ClavesGuardado::carpetaTemporal) + "/" + item[0] + "/" +
                                             item[1]);
        // Moves the start back one second, and the next line advances the microphone by the same
        // second, so the recording has its full length without any waiting. The two amounts must
        // stay equal to the length asked for above.
        AudioRecorder::startTime -= 1;
        Platform::current().microphone().advance(1);
        AudioRecorder::StopRecording();
    }
}

// The frame in which a parent stops a recording of `seconds`: the take (a voice in
// a room's hiss all through) cleaned (noise, trim, level) and written to the staging folder.
void BM_StopARecording(benchmark::State& state) {
    test::HeadlessApp app;
    // This also sets a microphone source, so the take's own source has to be set after it, further
    // down.
    editorWithTheMLesson(app);
    const auto seconds = static_cast<int>(state.range(0));
    test::TemporaryFolder folder;
    std::vector<float> take =
        test::VoiceClips::scaled(test::VoiceClips::white(static_cast<std::size_t>(seconds) * 44100, 2), 1e-5);
    const std::vector<float> ma = test::VoiceClips::syllable("ma", 50, 140, 44100);
    // The syllable repeats end to end over the hiss until the take is full: 44100 samples for one
    // second, 441000 for ten.
    for (std::size_t i = 0; i < take.size(); ++i)
        take[i] += ma[i % ma.size()];
    const auto wav = folder.path() / "take.wav";
    WavFile::savePcm16(wav, AudioClip("take", 1, 44100, std::move(take)));
    // The source is opened from the file, so the file has to be written first.
    app.platform().microphone().setSource(CaptureSourceFactory::fromFlag(wav.string()));
    for (auto _ : state) {
        // Starting and filling the recording happen with the clock stopped; only StopRecording()
        // is timed. The start is moved back by the take's length, as in stageTheMLesson().
        state.PauseTiming();
        AudioRecorder::StartRecording(seconds,
                                      std::string(ClavesGuardado::carpetaTemporal) + "/Syllables/ma");
        AudioRecorder::startTime -= static_cast<float>(seconds);
        Platform::current().microphone().advance(seconds);
        state.ResumeTiming();
        // A take that was not saved would give a misleadingly short time, so it fails the
        // benchmark.
        if (!AudioRecorder::StopRecording()) state.SkipWithError("the recording was not saved");
    }
}
// One and ten seconds, to show how the cost grows with the length of the take.
BENCHMARK(BM_StopARecording)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_SaveNineRecordings(benchmark::State& state) {
    test::HeadlessApp app;
    EditLessonManager& manager = editorWithTheMLesson(app);
    for (auto _ : state) {
        state.PauseTiming();
        // Each round stages its nine recordings afresh with the clock stopped, so the time is that
        // of SaveLesson() alone.
        stageTheMLesson();
        state.ResumeTiming();
        manager.SaveLesson();
    }
}
BENCHMARK(BM_SaveNineRecordings)->Unit(benchmark::kMicrosecond);

// The floor: the same nine files copied over their targets and the folder removed.
void BM_FloorCopyNineFiles(benchmark::State& state) {
    test::TemporaryFolder folder;
    // Every file has the same 44 + 88094 = 88138 bytes; a copy does not depend on what they hold.
    std::vector<char> bytes(44 + 2 * 44047, 1);
    // This folder stays from round to round, so from the second round on the copies overwrite
    // existing files.
    std::filesystem::create_directories(folder.path() / "to");
    for (auto _ : state) {
        state.PauseTiming();
        // Made again each round, because the timed part ends by removing it.
        std::filesystem::create_directories(folder.path() / "from");
        for (int i = 0; i < 9; ++i) {
            std::FILE* file = std::fopen((folder.path() / "from" / std::to_string(i)).c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
        // From here the clock covers the nine copies and the removal, but not the writing of the
        // sources.
        state.ResumeTiming();
        for (int i = 0; i < 9; ++i)
            std::filesystem::copy_file(folder.path() / "from" / std::to_string(i),
                                       folder.path() / "to" / std::to_string(i),
                                       std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove_all(folder.path() / "from");
    }
}
BENCHMARK(BM_FloorCopyNineFiles)->Unit(benchmark::kMicrosecond);

} // namespace
