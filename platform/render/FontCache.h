#pragma once

#include <filesystem>
#include <map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace perico {

// The app's fonts by style and pixel size: Comic Neue, or DejaVu Sans where it is
// not installed. Fonts are found by path at start-up.
class FontCache {
public:
    enum class Style { Normal, Bold, Italic, BoldItalic };

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    TTF_Font* font(Style style, int pixelSize);
    const std::filesystem::path& fileFor(Style style) const { return files_.at(style); }

private:
    std::map<Style, std::filesystem::path> files_;
    std::map<std::pair<Style, int>, TTF_Font*> fonts_;
};

} // namespace perico
