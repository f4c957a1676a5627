#pragma once

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace perico {

// The app's fonts by style and pixel size: Comic Neue, or DejaVu Sans where it is
// not installed. Fonts are found by path at start-up; a font file that cannot be
// opened is logged with its path and the same style of the other family (or its
// normal style) takes its place, so a damaged file never leaves the buttons blank.
class FontCache {
public:
    enum class Style { Normal, Bold, Italic, BoldItalic };
    struct Family {
        std::filesystem::path normal, bold, italic, boldItalic;
    };

    FontCache();
    // The families in order of preference, for tests.
    explicit FontCache(std::vector<Family> families);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    TTF_Font* font(Style style, int pixelSize);
    const std::filesystem::path& fileFor(Style style) const { return files_.at(style).front(); }

private:
    TTF_Font* open(Style style, int pixelSize);
    TTF_Font* openFile(const std::filesystem::path& file, int pixelSize);

    // Each style's files in the order they are tried.
    std::map<Style, std::vector<std::filesystem::path>> files_;
    // Each file read once: every size of it opens from these bytes.
    std::map<std::filesystem::path, std::vector<unsigned char>> bytes_;
    std::map<std::pair<Style, int>, TTF_Font*> fonts_;
};

} // namespace perico
