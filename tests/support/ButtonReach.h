#pragma once

#include <string>
#include <vector>

namespace perico {
class Engine;
}

namespace perico::test {

// The active buttons of the loaded scenes that a finger cannot press where they
// stand: their centre is off the screen, or another widget that takes touches
// lies over it. Each is named with what is wrong.
std::vector<std::string> unreachableButtons(const Engine& engine);

} // namespace perico::test
