// A short run of each fuzz target's checks over its seeds and cheap mutations of
// them, so that the suite catches a reader that breaks its rules without a fuzzer.

#include "fuzz/ContentFuzzInput.h"
#include "fuzz/CorpusSmoke.h"
#include "fuzz/EncryptedValueFuzzInput.h"
#include "fuzz/InputScriptFuzzInput.h"
#include "fuzz/OggFuzzInput.h"
#include "fuzz/PreferenceFuzzInput.h"
#include "fuzz/WavFuzzInput.h"
#include "tests/support/TestPlatform.h"

#include <gtest/gtest.h>

namespace {

struct Target {
    const char* name;
    bool (*read)(const std::uint8_t*, std::size_t);
    int rounds; // fewer for the readers that write files
};

std::ostream& operator<<(std::ostream& out, const Target& target) {
    return out << target.name;
}

class FuzzCorpusSmoke : public ::testing::TestWithParam<Target> {
  protected:
    // The identity the encrypted seeds were made under.
    perico::test::TestPlatform platform{"Fuzz_Device"};
};

} // namespace

TEST_P(FuzzCorpusSmoke, TheSeedsAreAcceptedOrRefusedAsTheirNamesSay) {
    auto seeds = perico::fuzz::seedCorpus(GetParam().name);
    ASSERT_GE(seeds.size(), 3u);
    for (const auto& seed : seeds)
        EXPECT_EQ(GetParam().read(seed.bytes.data(), seed.bytes.size()), !seed.refused()) << seed.name;
}

TEST_P(FuzzCorpusSmoke, TheReaderSurvivesMutationsOfTheSeeds) {
    auto seeds = perico::fuzz::seedCorpus(GetParam().name);
    ASSERT_FALSE(seeds.empty());
    std::mt19937 random(20241224);
    for (int round = 0; round < GetParam().rounds; ++round) {
        const auto& seed = seeds[random() % seeds.size()].bytes;
        const auto& other = seeds[random() % seeds.size()].bytes;
        auto input = perico::fuzz::mutated(seed, other, random);
        ASSERT_NO_THROW(GetParam().read(input.data(), input.size())) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusSmoke,
                         ::testing::Values(Target{"wav_reader", perico::fuzz::readWav, 3000},
                                           Target{"content_loader", perico::fuzz::readContent, 1500},
                                           Target{"preference_file", perico::fuzz::readPreferenceFile, 200},
                                           Target{"input_script", perico::fuzz::readInputScript, 3000},
                                           Target{"encrypted_value", perico::fuzz::readEncryptedValue, 200},
                                           Target{"ogg_reader", perico::fuzz::readOgg, 3000}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });
