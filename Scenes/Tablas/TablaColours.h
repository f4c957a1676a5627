#pragma once

#include "Scenes/Common/InterfaceKit.h"

// Each table has a colour of its own, in its menu card and on its board.
namespace TablaColours {

// The colour of table 1 to 10.
inline perico::Color of(int table) {
    return kit::colors::lively.at(static_cast<std::size_t>((table - 1) % 10));
}

} // namespace TablaColours
