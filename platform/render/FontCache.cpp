/*
 * Settles on one font family at start-up and opens its files on demand, one TTF_Font per style and
 * pixel size. The constructor fills files_ for all four styles, which font relies on. The cache
 * owns the opened fonts until its destructor, so callers must not close them or use them after it.
 */
#include "platform/render/FontCache.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace perico {

namespace {

struct Family {
    std::filesystem::path normal, bold, italic, boldItalic;
};

// In order of preference: the constructor takes the first family it finds.
const std::vector<Family>& families() {
    static const std::vector<Family> known = {
        {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
         "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
         "/usr/share/fonts/opentype/comic-neue/ComicNeue-Italic.otf",
         "/usr/share/fonts/opentype/comic-neue/ComicNeue-BoldItalic.otf"},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"},
    };
    return known;
}

} // namespace

FontCache::FontCache() {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("cannot start fonts: ") + TTF_GetError());
    for (const Family& family : families()) {
        // The normal file alone decides, so styles are never mixed from two families.
        if (!std::filesystem::exists(family.normal)) continue;
        files_ = {{Style::Normal, family.normal},
                  {Style::Bold, family.bold},
                  {Style::Italic, family.italic},
                  {Style::BoldItalic, family.boldItalic}};
        // A missing style falls back to the normal file; with only that one installed, all four
        // styles use it.
        for (auto& [style, file] : files_)
            if (!std::filesystem::exists(file)) file = family.normal;
        return;
    }
    throw std::runtime_error("no font found: install fonts-comic-neue or fonts-dejavu-core");
}

FontCache::~FontCache() {
    // SDL_ttf must still be running here, so any TTF_Quit has to come later.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* FontCache::font(Style style, int pixelSize) {
    auto key = std::make_pair(style, pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(files_.at(style).c_str(), pixelSize);
    // Thrown before the font is stored, so no null gets into the cache and a later call tries
    // again.
    if (!font) throw std::runtime_error("cannot open " + files_.at(style).string() + ": " + TTF_GetError());
    fonts_[key] = font;
    return font;
}

} // namespace perico
