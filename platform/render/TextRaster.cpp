/*
 * Renders white text on a transparent surface by one of two paths, chosen by the room between
 * letters. With room, the text is decoded to code points, wrapped into measured lines, and blitted
 * letter by letter. Otherwise SDL_ttf wraps and aligns the whole string itself.
 */
#include "platform/render/TextRaster.h"

#include "platform/text/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace perico {

namespace {

// A run of letters laid out with room after each one but the last.
struct Line {
    std::vector<char32_t> letters;
    int width = 0;
};

int advanceOf(TTF_Font* font, char32_t letter) {
    int advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(letter), nullptr, nullptr, nullptr, nullptr, &advance) !=
        0)
        return 0;
    return advance;
}

int widthOf(TTF_Font* font, const std::vector<char32_t>& letters, int room) {
    int width = 0;
    for (char32_t letter : letters)
        width += advanceOf(font, letter) + room;
    // The room after the last letter is taken back: two letters of advance 10 with room 3 give 13
    // + 13 - 3 = 23.
    return letters.empty() ? 0 : width - room;
}

// Greedy wrapping at spaces, as SDL_ttf does; a word longer than the width keeps a line of its own.
std::vector<Line> wrap(TTF_Font* font, const std::string& text, int room, int wrapWidth) {
    std::vector<Line> lines(1);
    std::vector<char32_t> word;
    // Tries the pending word on the last line and opens a new line if it does not fit. An empty
    // word still adds a space to a line with letters, so double spaces are kept, while spaces that
    // start a line are dropped.
    const auto place = [&] {
        std::vector<char32_t> joined = lines.back().letters;
        if (!joined.empty()) joined.push_back(U' ');
        joined.insert(joined.end(), word.begin(), word.end());
        const int width = widthOf(font, joined, room);
        if (!lines.back().letters.empty() && width > wrapWidth) {
            lines.push_back({word, widthOf(font, word, room)});
        } else {
            lines.back() = {std::move(joined), width};
        }
        word.clear();
    };
    for (char32_t letter : Utf8::decode(text)) {
        if (letter == U'\n') {
            place();
            lines.emplace_back();
        } else if (letter == U' ') {
            place();
        } else {
            word.push_back(letter);
        }
    }
    place();
    return lines;
}

SDL_Surface* spaced(TTF_Font* font, const std::string& text, int room, int wrapWidth, float alignX) {
    const std::vector<Line> lines = wrap(font, text, room, wrapWidth);
    int width = 1;
    for (const Line& line : lines)
        width = std::max(width, line.width);
    const int skip = TTF_FontLineSkip(font);
    // The last line needs only the font's height, not a full line skip.
    const int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Transparent but white, so that the soft edges of glyphs blend to white and not towards
    // black.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    int y = 0;
    for (const Line& line : lines) {
        int x = static_cast<int>(std::lround(static_cast<float>(width - line.width) * alignX));
        for (char32_t letter : line.letters) {
            if (SDL_Surface* glyph =
                    TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(letter), {255, 255, 255, 255})) {
                SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_BLEND);
                SDL_Rect at{x, y, glyph->w, glyph->h};
                SDL_BlitSurface(glyph, nullptr, out, &at);
                SDL_FreeSurface(glyph);
            }
            x += advanceOf(font, letter) + room;
        }
        y += skip;
    }
    return out;
}

} // namespace

SDL_Surface* TextRaster::render(FontCache& fonts, const std::string& text, const FontCache::Face& face,
                                int pixelSize, int wrapWidth, float alignX) {
    TTF_Font* font = fonts.font(face.style, pixelSize, face.typeface);
    // Spacing is a fraction of the pixel size: 0.05 at 24 gives 1.2, so 1 pixel. What rounds to 0,
    // or is negative, goes to SDL_ttf.
    const int room = static_cast<int>(std::lround(face.spacing * static_cast<float>(pixelSize)));
    if (room > 0) return spaced(font, text, room, wrapWidth, alignX);
    TTF_SetFontWrappedAlign(font, alignX < 0.25f   ? TTF_WRAPPED_ALIGN_LEFT
                                  : alignX > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_CENTER);
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wrapWidth);
}

} // namespace perico
