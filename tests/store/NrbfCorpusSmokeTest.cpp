/*
 * Feeds the record reader its seed messages and then random mutations of them, checking that it
 * accepts or refuses each seed as its name says and never throws.
 */
#include "fuzz/CorpusSmoke.h"
#include "fuzz/NrbfFuzzInput.h"

#include <gtest/gtest.h>

using perico::fuzz::mutated;
using perico::fuzz::seedCorpus;

TEST(NrbfCorpusSmoke, TheSeedsAreValidMessagesOfTheStore) {
    auto seeds = seedCorpus("nrbf_reader");
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) // a "refused-" seed is a deliberately malformed start
        EXPECT_EQ(perico::fuzz::readRecord(seed.bytes.data(), seed.bytes.size()), !seed.refused())
            << seed.name;
}

TEST(NrbfCorpusSmoke, TheReaderSurvivesMutationsOfTheSeeds) {
    auto seeds = seedCorpus("nrbf_reader");
    ASSERT_FALSE(seeds.empty());
    // A fixed start value gives the same sequence on each run, so a failing round number can be
    // repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 4000; ++round) {
        const auto& seed = seeds[random() % seeds.size()].bytes;
        const auto& other = seeds[random() % seeds.size()].bytes;
        // A skipped round still counts towards the 4000.
        if (seed.empty() || other.empty()) continue;
        auto input = mutated(seed, other, random);
        ASSERT_NO_THROW(perico::fuzz::readRecord(input.data(), input.size())) << "round " << round;
    }
}
