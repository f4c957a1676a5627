#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace perico::fuzz {

struct Seed {
    std::string name;
    std::vector<std::uint8_t> bytes;
    // Seeds named "refused-..." are inputs the reader must refuse.
    bool refused() const { return name.starts_with("refused-"); }
};

// The seeds of a fuzz target, fuzz/corpus/<target>, for the suite's smoke runs.
inline std::vector<Seed> seedCorpus(const std::string& target) {
    std::vector<Seed> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PERICO_SOURCE_DIR) /
                                                                 "fuzz" / "corpus" / target)) {
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.push_back({entry.path().filename().string(),
                         {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()}});
    }
    return seeds;
}

// A few cheap mutations of the kinds a fuzzer starts with: flip, overwrite with a
// boundary value, insert, delete, splice the tail of another seed.
inline std::vector<std::uint8_t> mutated(std::vector<std::uint8_t> bytes,
                                         const std::vector<std::uint8_t>& other, std::mt19937& random) {
    static constexpr std::uint8_t interesting[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x0B, 0x0D, 0x0E, 0x09,
                                                   '"',  '-',  '9',  'e',  ' ',  '\n', '[',  '{',  ','};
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
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         interesting[random() % std::size(interesting)]);
            break;
        case 3:
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        default:
            bytes.resize(at);
            if (!other.empty())
                bytes.insert(bytes.end(),
                             other.begin() + static_cast<std::ptrdiff_t>(random() % other.size()),
                             other.end());
        }
    }
    return bytes;
}

} // namespace perico::fuzz
