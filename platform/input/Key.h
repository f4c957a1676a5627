#pragma once

#include <cstddef>

namespace perico {

// The keys the app reads. The hosts report the device's back key as Escape, and the
// number pad's digits and Enter as the main ones.
enum class Key {
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Escape,
    Space,
    Enter,
    F11,
    Backspace,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Digit9) + 1;

// The key of a digit 0 to 9.
constexpr Key digitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

} // namespace perico
