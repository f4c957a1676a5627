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
// rectangle or the screen or are hard to read on a flat background; a place to touch (a
// button or a slot) closer to the screen's edge than a finger's margin, a picture or
// text touching a button laid out on the same card, a board of buttons cut by the
// screen's edge or lying partly under another button. Parts scrolled out of a masked
// view are not looked at.
std::vector<std::string> layoutFaults(Engine& engine, FontCache& fonts);

} // namespace perico::test
