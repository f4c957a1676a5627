#include "tests/support/VoiceClips.h"

#include "platform/audio/SpeexVoiceDetector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

using namespace perico;
using perico::test::VoiceClips;

namespace {

constexpr std::size_t window = VoiceDetector::windowSamples;
constexpr std::size_t second = VoiceDetector::frequency;

// The detector's answer for each whole window of `capture`, with `played` (or
// silence) as what the speakers played meanwhile.
std::vector<bool> detect(VoiceDetector& detector, const std::vector<float>& capture,
                         const std::vector<float>& played = {}) {
    std::vector<float> quiet(window, 0.0f);
    std::vector<bool> heard;
    for (std::size_t at = 0; at + window <= capture.size(); at += window) {
        std::span<const float> speakers = at + window <= played.size()
                                              ? std::span<const float>(played).subspan(at, window)
                                              : std::span<const float>(quiet);
        heard.push_back(detector.window(std::span<const float>(capture).subspan(at, window), speakers));
    }
    return heard;
}

double heardShare(const std::vector<bool>& heard) {
    return static_cast<double>(std::count(heard.begin(), heard.end(), true)) /
           static_cast<double>(heard.size());
}

struct Noise {
    std::string name;
    std::function<std::vector<float>(std::size_t)> make;
    // The app's own sound comes from the speakers, so the detector also has it as
    // what was played, a little earlier and louder than the microphone hears it.
    bool fromSpeakers = false;
};

// The listening runs from the test's start, seconds before the child first speaks:
// long enough for the noise floor and the echo canceller to settle.
constexpr std::size_t settling = 3 * second;

constexpr std::size_t speakerDelay = 80; // 5 ms from the speakers to the microphone
constexpr float speakerToMicrophone = 0.6f;

// What the speakers played for `heard` coming back from them.
std::vector<float> playedFor(const std::vector<float>& heard) {
    std::vector<float> played(heard.size(), 0.0f);
    for (std::size_t i = 0; i + speakerDelay < heard.size(); ++i)
        played[i] = heard[i + speakerDelay] / speakerToMicrophone;
    return played;
}

const std::vector<Noise>& noises() {
    static const std::vector<Noise> all = {
        {"white", [](std::size_t n) { return VoiceClips::white(n, 7); }},
        {"pink", [](std::size_t n) { return VoiceClips::pink(n, 11); }},
        {"hum", [](std::size_t n) { return VoiceClips::hum(n); }},
        {"soundtrack", [](std::size_t n) { return VoiceClips::soundtrack(n); }, true},
    };
    return all;
}

// Syllables of the course's first lessons and of later ones: vowels, nasals,
// stops, fricatives, liquids, and syllables ending in a consonant.
const std::vector<std::string> syllables = {"ma", "me", "mi", "mo", "mu", "pa", "sa", "la",
                                            "te", "no", "fi", "ca", "ro", "ja", "al", "es"};
const int pitches[] = {70, 85, 99}; // a child's voice sits above espeak-ng's default of 50
const int speeds[] = {110, 170};    // words a minute: a slow careful child, a quick one
constexpr double snr = 10.0;        // speech power over noise power, 10 dB

// The level the noises are played at: 10 dB under a typical syllable.
double noisePower() {
    static const double level = VoiceClips::speechPower(VoiceClips::syllable("ma", 85, 140)) / snr;
    return level;
}

} // namespace

TEST(VoiceDetector, HearsSyllablesAtChildPitchesInNoiseAtTenDecibels) {
    SpeexVoiceDetector detector;
    int clips = 0;
    int heard = 0;
    std::vector<std::string> missed;
    for (const auto& text : syllables)
        for (int pitch : pitches)
            for (int speed : speeds) {
                std::vector<float> voice = VoiceClips::syllable(text, pitch, speed);
                double noiseLevel = VoiceClips::speechPower(voice) / snr;
                for (const Noise& noise : noises()) {
                    std::size_t lead = settling;
                    std::vector<float> mix =
                        VoiceClips::scaled(noise.make(lead + voice.size() + second / 2), noiseLevel);
                    std::vector<float> played = noise.fromSpeakers ? playedFor(mix) : std::vector<float>{};
                    for (std::size_t i = 0; i < voice.size(); ++i)
                        mix[lead + i] += voice[i];
                    detector.reset();
                    std::vector<bool> answers = detect(detector, mix, played);
                    std::size_t from = lead / window;
                    std::size_t to = std::min(answers.size(), (lead + voice.size() + second / 4) / window);
                    bool found = std::any_of(answers.begin() + static_cast<std::ptrdiff_t>(from),
                                             answers.begin() + static_cast<std::ptrdiff_t>(to),
                                             [](bool b) { return b; });
                    ++clips;
                    if (found)
                        ++heard;
                    else
                        missed.push_back(text + "/" + std::to_string(pitch) + "/" + std::to_string(speed) +
                                         "/" + noise.name);
                }
            }
    double share = static_cast<double>(heard) / clips;
    std::string list;
    for (const auto& m : missed)
        list += m + " ";
    RecordProperty("heard", std::to_string(heard) + " of " + std::to_string(clips));
    EXPECT_GE(share, 0.95) << heard << " of " << clips << " heard; missed: " << list;
}

TEST(VoiceDetector, NoisesAloneAreNotAVoice) {
    for (const Noise& noise : noises()) {
        SpeexVoiceDetector detector;
        std::vector<float> room = VoiceClips::scaled(noise.make(settling + 10 * second), noisePower());
        std::vector<bool> answers =
            detect(detector, room, noise.fromSpeakers ? playedFor(room) : std::vector<float>{});
        answers.erase(answers.begin(), answers.begin() + settling / window);
        double share = heardShare(answers);
        RecordProperty(noise.name + "_windows_heard_percent", std::to_string(share * 100));
        EXPECT_LE(share, 0.02) << noise.name << ": " << share * 100 << " % of windows heard";
    }
}

TEST(VoiceDetector, PericosOwnVoiceFromTheSpeakersIsNotTheChild) {
    // The built-in syllables of the m lesson and its instruction, each played by the
    // speakers and coming back into the microphone a little later and quieter, over
    // a quiet room.
    const std::string masters = std::string(PERICO_BUILD_DIR) + "/voice-masters/es-ES/";
    std::vector<std::string> clips = {"OtherSounds/Repite después de mi"};
    for (const char* s : {"ma", "me", "mi", "mo", "mu"})
        clips.push_back(std::string("Syllables/") + s);
    SpeexVoiceDetector detector;
    std::vector<float> played;
    for (const auto& name : clips) {
        std::vector<float> clip = VoiceClips::load(masters + name + ".wav");
        played.insert(played.end(), second / 2, 0.0f);
        played.insert(played.end(), clip.begin(), clip.end());
        played.insert(played.end(), second, 0.0f);
    }
    std::vector<float> capture = VoiceClips::scaled(VoiceClips::pink(played.size(), 3), noisePower() / 100);
    for (std::size_t i = speakerDelay; i < capture.size(); ++i)
        capture[i] += speakerToMicrophone * played[i - speakerDelay];
    double share = heardShare(detect(detector, capture, played));
    RecordProperty("windows_heard_percent", std::to_string(share * 100));
    EXPECT_LE(share, 0.02) << share * 100 << " % of windows heard";
}
