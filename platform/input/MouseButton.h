#pragma once

#include <cstddef>

namespace perico {

// Numbered as the behaviours name them: button 0 is the left one, 1 the right one.
enum class MouseButton { Left, Right, Middle };

inline constexpr std::size_t mouseButtonCount = static_cast<std::size_t>(MouseButton::Middle) + 1;

} // namespace perico
