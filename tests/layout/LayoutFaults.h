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
// screen's edge or lying partly under another button; with the shorter side of the
// window the screen stands in (which may hold the screen between bars), a place to
// touch under 48 px or a text under 16 px at a 1280x720 window scaled by that side,
// and a dialog or board (a card with parts laid on it) cut by the screen's edge.
// Parts scrolled out of a masked view are not looked at.
std::vector<std::string> layoutFaults(Engine& engine, FontCache& fonts, float windowShorterSide = 0);

// A help panel of a tutorial step lying over a place to touch or a text of its
// screen, or whose hand's fingertip is not on the object it follows.
std::vector<std::string> helpPanelFaults(Engine& engine, FontCache& fonts);

} // namespace perico::test
