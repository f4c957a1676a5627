#pragma once

#include <string>
#include <vector>

namespace perico {
class Engine;
class FontCache;
} // namespace perico

namespace perico::test {

// What a child would find wrong on the screen as it stands, each fault naming its
// object: an active interactable button whose rectangle leaves the screen or that a
// touch at its centre or near its edges does not reach, an active text whose glyphs leave its own
// rectangle or the screen. Parts scrolled out of a masked view are not looked at.
std::vector<std::string> layoutFaults(Engine& engine, FontCache& fonts);

} // namespace perico::test
