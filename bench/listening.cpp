// What "Perico me escucha" adds to a frame of the m lesson's Listen test: the same
// headless frame (update and draw) with the setting off and with it on, the
// microphone fed a noisy room at 60 frames a second: the frame without listening
// is the floor, and the difference of the two is the cost (the goal: 0.3 ms). The
// third benchmark times the listening alone for one frame: the mixer's output kept
// and resampled as the echo's reference, and the detector over the windows.
#include "platform/audio/Listening.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/WavCaptureSource.h"
#include "platform/render/Surface.h"
#include "platform/services/MicrophonePermission.h"
#include "tests/support/HeadlessApp.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace perico;

namespace {

class Granted : public MicrophonePermission {
  public:
    bool granted() override { return true; }
    void request() override {}
    bool openSettings() override { return true; }
};

// A minute of a room's noise with a syllable-long burst each second.
AudioClip room() {
    std::mt19937 random(3);
    std::normal_distribution<float> normal(0.0f, 0.01f);
    std::vector<float> samples(60 * VoiceDetector::frequency);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = normal(random) * (i % VoiceDetector::frequency < 5000 ? 10.0f : 1.0f);
    return AudioClip("room", 1, VoiceDetector::frequency, std::move(samples));
}

void listenFrame(benchmark::State& state, bool listening) {
    test::HeadlessApp app;
    app.platform().setMicrophonePermission(std::make_unique<Granted>());
    app.platform().microphone().setSource(std::make_unique<WavCaptureSource>(room()));
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::ObjetosPruebasAprenderLeer.nombre),
                                  std::string(InterruptorDECamaras::objetosEscuchar));
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::PericoMeEscucha.nombre),
                                  listening ? "Yes" : "Null");
    SceneCatalog::addAll(app.engine().sceneLoader());
    app.engine().startWith("LeccionMaMeMiMoMu");
    for (int i = 0; i < 60; ++i)
        app.host().frame();
    if (app.platform().listening().active() != listening)
        state.SkipWithError("the listening is not as asked");
    app.host().render();
    for (auto _ : state) {
        app.host().frame();
        app.host().draw();
    }
}

void BM_ListenFrameWithoutListening(benchmark::State& state) {
    listenFrame(state, false);
}
void BM_ListenFrameListening(benchmark::State& state) {
    listenFrame(state, true);
}

void BM_ListeningAloneForOneFrame(benchmark::State& state) {
    constexpr double frame = 1.0 / 60;
    AudioMixer mixer;
    Microphone microphone;
    microphone.setSource(std::make_unique<WavCaptureSource>(room()));
    Listening listening;
    if (!listening.start(microphone, mixer)) state.SkipWithError("the microphone did not open");
    for (auto _ : state) {
        mixer.advance(frame);
        microphone.advance(frame);
        listening.advance();
        benchmark::DoNotOptimize(listening.heard());
    }
}

} // namespace

BENCHMARK(BM_ListenFrameWithoutListening)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ListenFrameListening)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ListeningAloneForOneFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
