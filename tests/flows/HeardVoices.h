#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// What a run said, read back from its events file: each voice from its start to its
// end or to where it was cut off, so that a flow can tell two voices heard together.
namespace perico::test::heard {

// One "sound" or "silence" event: a clip started or cut off.
struct Heard {
    std::string type;
    std::string clip;
    double time;
};

std::vector<Heard> heard(const std::filesystem::path& events);

// A voice as heard: from its start to its end, or to where it was cut off.
struct Stretch {
    std::string clip;
    double from;
    double to;
};

// The voices among `all` (the parrot's instructions, help steps, syllables; not the
// effects or the music), each with its length from the built voices.
std::vector<Stretch> voices(const std::vector<Heard>& all);

// None of `ours` starts while another voice speaks, and no other starts under it.
void expectHeardAlone(const std::vector<Heard>& all, const std::set<std::string>& ours);

float lengthOf(const std::string& otherSound);

} // namespace perico::test::heard
