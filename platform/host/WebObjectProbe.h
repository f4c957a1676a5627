#pragma once

namespace perico {

class Engine;
class FontCache;

// Lets the page's tests find an object as the input scripts do, by name or path:
// perico_probe(name) (exported to JavaScript) answers with a JSON object of how many
// active objects have that name and, for exactly one, its centre in canvas pixels
// from the top left, whether it takes a tap (a button that is interactable, or no
// button), its text, the font file its letters are drawn from (which shows when a
// typeface fetched later is in use) and its picture's fill. It only reads; the tests
// then touch the page as a person would.
class WebObjectProbe {
  public:
    static void attach(Engine& engine, const FontCache& fonts);
};

} // namespace perico
