#include "fuzz/NrbfFuzzInput.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace {

std::vector<std::vector<std::uint8_t>> seedCorpus() {
    std::vector<std::vector<std::uint8_t>> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PERICO_SOURCE_DIR) /
                                                                 "fuzz" / "corpus" / "nrbf")) {
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return seeds;
}

// A few cheap mutations of the kinds a fuzzer starts with: flip, overwrite with a
// boundary value, insert, delete, splice the tail of another seed.
std::vector<std::uint8_t> mutated(std::vector<std::uint8_t> bytes, const std::vector<std::uint8_t>& other,
                                  std::mt19937& random) {
    static constexpr std::uint8_t interesting[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x0B, 0x0D, 0x0E, 0x09};
    int steps = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < steps && !bytes.empty(); ++i) {
        std::size_t at = random() % bytes.size();
        switch (random() % 5) {
        case 0:
            bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 1:
            bytes[at] = interesting[random() % std::size(interesting)];
            break;
        case 2:
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), interesting[random() % 9]);
            break;
        case 3:
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        default:
            bytes.resize(at);
            bytes.insert(bytes.end(), other.begin() + static_cast<std::ptrdiff_t>(random() % other.size()),
                         other.end());
        }
    }
    return bytes;
}

} // namespace

TEST(NrbfCorpusSmoke, TheSeedsAreValidMessagesOfTheStore) {
    auto seeds = seedCorpus();
    ASSERT_FALSE(seeds.empty());
    int valid = 0;
    for (const auto& seed : seeds)
        valid += perico::fuzz::readRecord(seed.data(), seed.size()) ? 1 : 0;
    EXPECT_GE(valid, static_cast<int>(seeds.size()) - 1); // one seed may be a deliberately malformed start
}

TEST(NrbfCorpusSmoke, TheReaderSurvivesMutationsOfTheSeeds) {
    auto seeds = seedCorpus();
    ASSERT_FALSE(seeds.empty());
    std::mt19937 random(20240611);
    for (int round = 0; round < 4000; ++round) {
        const auto& seed = seeds[random() % seeds.size()];
        const auto& other = seeds[random() % seeds.size()];
        if (seed.empty() || other.empty()) continue;
        auto input = mutated(seed, other, random);
        ASSERT_NO_THROW(perico::fuzz::readRecord(input.data(), input.size())) << "round " << round;
    }
}
