/*
 * Runs VoiceCleaner::clean on synthetic takes and checks its two outcomes: a take with a voice
 * comes back trimmed, levelled and less noisy, and a take without one gives an empty optional. The
 * noisy take is noise with a syllable added one second in, so the test knows where the voice lies
 * and how long it is.
 */
#include "tests/support/VoiceClips.h"

#include "platform/audio/VoiceCleaner.h"
#include "platform/audio/VoiceDetector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace perico;
using perico::test::VoiceClips;

namespace {

constexpr int rate = VoiceDetector::frequency;

float peakOf(const std::vector<float>& samples) {
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    return loudest;
}

} // namespace

TEST(VoiceCleaner, ANoisyTakeIsTrimmedToItsVoiceAndLevelledToMinusOneDecibel) {
    // A parent in a noisy kitchen: a second of noise, "mo" said quietly, a second of noise.
    std::vector<float> voice = VoiceClips::syllable("mo", 60, 140);
    // The voice is made quieter before its power is measured, so the noise below ends up 10 dB
    // under the quiet voice.
    for (float& s : voice)
        s *= 0.2f;
    std::vector<float> take =
        VoiceClips::scaled(VoiceClips::pink(2 * rate + voice.size(), 8), VoiceClips::speechPower(voice) / 10);
    for (std::size_t i = 0; i < voice.size(); ++i)
        take[rate + i] += voice[i];

    std::optional<std::vector<float>> cleaned = VoiceCleaner::clean(take, rate);
    ASSERT_TRUE(cleaned);
    EXPECT_NEAR(peakOf(*cleaned), VoiceCleaner::peak, 1e-4);
    const double seconds = static_cast<double>(cleaned->size()) / rate;
    const double voiceSeconds = static_cast<double>(voice.size()) / rate;
    EXPECT_LT(seconds, voiceSeconds + 0.6) << "the noise before and after is trimmed";
    EXPECT_GT(seconds, 0.2);

    // Its last tenth of a second is what is left of the noise: much quieter against
    // the voice than in the take.
    std::vector<float> tail(cleaned->end() - rate / 10, cleaned->end());
    std::vector<float> takeTail(take.end() - rate / 10, take.end());
    // Levelling changes the gain, so power is divided by the squared peak: doubling each sample
    // multiplies both by 4 and leaves the ratio unchanged.
    const double before = VoiceClips::power(takeTail) / (peakOf(take) * peakOf(take));
    const double after = VoiceClips::power(tail) / (peakOf(*cleaned) * peakOf(*cleaned));
    EXPECT_LT(after, before / 4) << "the noise is suppressed by 6 dB or more";
}

TEST(VoiceCleaner, ATakeWithoutVoiceIsRefused) {
    EXPECT_FALSE(VoiceCleaner::clean(VoiceClips::scaled(VoiceClips::white(3 * rate, 4), 1e-3), rate));
    EXPECT_FALSE(VoiceCleaner::clean(std::vector<float>(2 * rate, 0.0f), rate));
    // The hum has ten times the power of the white noise above, so loudness alone must not count
    // as a voice.
    EXPECT_FALSE(VoiceCleaner::clean(VoiceClips::scaled(VoiceClips::hum(3 * rate), 1e-2), rate));
}
