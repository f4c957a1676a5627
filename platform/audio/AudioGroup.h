#pragma once

#include <cstddef>
#include <cstdint>

namespace perico {

// What a sound is, so that each kind has a volume of its own over every player's:
// a clip says which it is, and the mixer scales its players by that kind's volume.
enum class AudioGroup : std::uint8_t { Effects, Voices, Music };

inline constexpr std::size_t audioGroupCount = 3;

} // namespace perico
