#pragma once

#include "platform/math/Color.h"

#include <array>

// Each table has a colour of its own, in its menu card and on its board.
namespace TablaColours {

inline constexpr std::array<perico::Color, 10> colours{{
    {0.89f, 0.30f, 0.30f, 1},
    {0.20f, 0.50f, 0.88f, 1},
    {0.20f, 0.62f, 0.34f, 1},
    {0.93f, 0.50f, 0.10f, 1},
    {0.58f, 0.34f, 0.82f, 1},
    {0.10f, 0.60f, 0.66f, 1},
    {0.88f, 0.33f, 0.58f, 1},
    {0.42f, 0.56f, 0.14f, 1},
    {0.30f, 0.38f, 0.80f, 1},
    {0.78f, 0.42f, 0.18f, 1},
}};

// The colour of table 1 to 10.
inline perico::Color of(int table) { return colours.at(static_cast<std::size_t>((table - 1) % 10)); }

} // namespace TablaColours
