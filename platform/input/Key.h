#pragma once

#include <cstddef>

namespace perico {

// The keys the app reads. The hosts report the device's back key as Escape.
enum class Key { UpArrow, DownArrow, LeftArrow, RightArrow, Escape, Space, Enter, F11 };

inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::F11) + 1;

} // namespace perico
