// The mixer's cost for one device buffer of 512 frames with 1, 8 and 32 playing
// players. Players mix the cases the app has: mono 44100 Hz at pitch 1, stereo
// 22050 Hz resampled at a soundtrack pitch, and a clip played backwards. All loop,
// so every player plays for the whole run. "per_player" is the time of one
// player's share of one buffer.
#include "platform/audio/AudioMixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace perico;

namespace {

constexpr std::size_t bufferFrames = 512;

AudioClip toneClip(int channels, int frequency) {
    std::vector<float> samples(static_cast<std::size_t>(channels * frequency * 2));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * std::sin(0.05f * static_cast<float>(i));
    return AudioClip("tone", channels, frequency, std::move(samples));
}

void mixerBuffer(benchmark::State& state) {
    const auto players = static_cast<int>(state.range(0));
    const std::vector<AudioClip> clips = {toneClip(1, 44100), toneClip(2, 22050), toneClip(1, 44100)};
    const float pitches[] = {1.0f, 1.12f, -0.9f};
    AudioMixer mixer;
    for (int i = 0; i < players; ++i) {
        AudioMixer::VoiceId voice = mixer.createVoice();
        mixer.setClip(voice, &clips[static_cast<std::size_t>(i) % clips.size()]);
        mixer.setPitch(voice, pitches[i % 3]);
        mixer.setVolume(voice, 0.5f);
        mixer.setLoop(voice, true);
        mixer.play(voice);
    }
    std::vector<float> out(bufferFrames * AudioMixer::channels);
    for (auto _ : state) {
        mixer.render(out.data(), bufferFrames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    if (mixer.playingCount() != static_cast<std::size_t>(players)) state.SkipWithError("a player stopped");
    state.counters["per_player"] = benchmark::Counter(players, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(mixerBuffer)
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
