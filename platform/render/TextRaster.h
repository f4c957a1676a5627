#pragma once

#include "platform/render/FontCache.h"

#include <string>

struct SDL_Surface;

namespace perico {

// A text's letters as white pixels on a transparent surface, wrapped at spaces to
// `wrapWidth` pixels, each line placed by `alignX` (0 left, 1 right). With room
// between the letters the lines are laid out letter by letter, as SDL_ttf cannot
// space them; without, SDL_ttf wraps them itself. The caller frees the surface.
class TextRaster {
  public:
    static SDL_Surface* render(FontCache& fonts, const std::string& text, const FontCache::Face& face,
                               int pixelSize, int wrapWidth, float alignX);
};

} // namespace perico
