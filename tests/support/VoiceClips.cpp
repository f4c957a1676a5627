/*
 * Makes the sounds for the voice tests. Speech goes from espeak-ng to a WAV file, through sox to
 * 16-bit mono at the wanted rate, and then into floats; the noises are computed sample by sample.
 * Generated files stay in one folder per process and are reused, so the external tools run once
 * for each clip. To mix at a chosen level, measure the voice with speechPower and pass that value,
 * or a fraction of it, to scaled.
 */
#include "tests/support/VoiceClips.h"

#include "platform/audio/VoiceDetector.h"
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace perico::test {

namespace {
// The static is made on the first call and shared by later ones. The process id keeps test
// programs that run side by side out of each other's files.
std::filesystem::path folder() {
    static const std::filesystem::path made = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("perico-voice-clips-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return made;
}

// Throws on any nonzero status, so a missing tool stops the test here and not later at a file that
// was never written.
void run(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

// Makes one shell word: nothing is expanded inside single quotes, and a quote in the text closes
// the string, adds an escaped quote and opens it again, so a'b becomes 'a'\''b'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
} // namespace

std::vector<float> VoiceClips::load(const std::filesystem::path& wav, int frequency) {
    // The hash of the whole path keeps a/x.wav and b/x.wav apart, and the frequency gives each
    // rate its own file.
    auto out =
        folder() / (wav.stem().string() + "-" + std::to_string(std::hash<std::string>{}(wav.string())) + "-" +
                    std::to_string(frequency) + ".wav");
    if (!std::filesystem::exists(out))
        // -R: sox dithers down to 16 bits with a fresh seed each run unless told to
        // repeat it, which would make every clip (and so the tests) differ from run to run.
        run("sox -R " + quoted(wav.string()) + " -r " + std::to_string(frequency) + " -c 1 -b 16 " +
            quoted(out.string()));
    AudioClip clip = WavFile::load(out);
    auto samples = clip.samples();
    return {samples.begin(), samples.end()};
}

std::filesystem::path VoiceClips::spoken(const std::string& text, int pitch, int wordsPerMinute) {
    // The name is the cache key, so whatever changes the sound has to be part of it.
    auto name = text + "-" + std::to_string(pitch) + "-" + std::to_string(wordsPerMinute);
    auto raw = folder() / (name + "-espeak.wav");
    if (!std::filesystem::exists(raw))
        run("espeak-ng -v es -p " + std::to_string(pitch) + " -s " + std::to_string(wordsPerMinute) + " -w " +
            quoted(raw.string()) + " " + quoted(text));
    return raw;
}

std::vector<float> VoiceClips::syllable(const std::string& text, int pitch, int wordsPerMinute,
                                        int frequency) {
    return load(spoken(text, pitch, wordsPerMinute), frequency);
}

// The same seed repeats the same samples on one standard library; normal_distribution may give
// others on a different one.
std::vector<float> VoiceClips::white(std::size_t count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::normal_distribution<float> normal(0.0f, 1.0f);
    std::vector<float> out(count);
    for (float& s : out)
        s = normal(random);
    return out;
}

std::vector<float> VoiceClips::pink(std::size_t count, std::uint32_t seed) {
    // Paul Kellet's filter over white noise: -3 dB an octave.
    std::vector<float> out = white(count, seed);
    // The filter's memory starts from zero on each call, so the result depends only on `count` and
    // `seed`.
    float b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    for (float& s : out) {
        float w = s;
        b0 = 0.99886f * b0 + w * 0.0555179f;
        b1 = 0.99332f * b1 + w * 0.0750759f;
        b2 = 0.96900f * b2 + w * 0.1538520f;
        b3 = 0.86650f * b3 + w * 0.3104856f;
        b4 = 0.55000f * b4 + w * 0.5329522f;
        b5 = -0.7616f * b5 - w * 0.0168980f;
        s = b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362f;
        // Must follow the sum, which uses the b6 of the previous sample.
        b6 = w * 0.115926f;
    }
    return out;
}

std::vector<float> VoiceClips::hum(std::size_t count) {
    // Mains hum: 50 Hz and its first odd harmonics, as a transformer buzzes.
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / VoiceDetector::frequency;
        // The sum below can pass 1: where w is 30 degrees it is 0.5 + 0.5 + 0.125 = 1.125.
        double w = 2 * std::numbers::pi * 50 * t;
        out[i] = static_cast<float>(std::sin(w) + 0.5 * std::sin(3 * w) + 0.25 * std::sin(5 * w));
    }
    return out;
}

std::vector<float> VoiceClips::soundtrack(std::size_t count) {
    // Converted and loaded on the first call only, at the detector's rate.
    static const std::vector<float> music =
        load(std::filesystem::path(PERICO_BUILD_DIR) / "sound-masters/musica.wav");
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = music[i % music.size()];
    return out;
}

double VoiceClips::power(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    // The mean square: {0.5, -0.5} gives 0.25. Empty input gives 0 and avoids a division by zero.
    return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

double VoiceClips::speechPower(const std::vector<float>& voice) {
    constexpr std::size_t window = VoiceDetector::windowSamples;
    std::vector<double> powers;
    // Only full windows count: a shorter tail is dropped, and a voice shorter than one window
    // gives 0.
    for (std::size_t at = 0; at + window <= voice.size(); at += window)
        powers.push_back(power(std::vector<float>(voice.begin() + static_cast<std::ptrdiff_t>(at),
                                                  voice.begin() + static_cast<std::ptrdiff_t>(at + window))));
    if (powers.empty()) return 0;
    // 20 dB is a factor of 100 in power: for windows of 1, 0.5 and 0.001 the limit is 0.01, the
    // last is left out and the result is 0.75. The loudest window always passes, so `count` is at
    // least 1.
    double loudest = *std::max_element(powers.begin(), powers.end());
    double sum = 0;
    int count = 0;
    for (double p : powers)
        if (p >= loudest / 100) sum += p, ++count;
    return sum / count;
}

std::vector<float> VoiceClips::scaled(std::vector<float> noise, double targetPower) {
    // Power grows with the square of the amplitude, hence the root: going from 0.04 to 0.01 takes
    // a gain of 0.5. The floor avoids dividing by zero for silence, which stays silent.
    double gain = std::sqrt(targetPower / std::max(power(noise), 1e-20));
    for (float& s : noise)
        s = static_cast<float>(s * gain);
    return noise;
}

} // namespace perico::test
