#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace perico {

// The app's fonts by typeface, style and pixel size: Comic Neue, or DejaVu Sans where
// it is not installed; and a beginner reader's typeface, Andika (its a and g are the
// forms children learn to write), or the app's where Andika is not installed. Fonts are found by path at
// start-up (the reader's also later: the browser fetches them only once they are chosen); a font file that
// cannot be opened is logged with its path and the same style of the other family (or its normal style) takes
// its place, so a damaged file never leaves the buttons blank.
class FontCache {
  public:
    enum class Style { Normal, Bold, Italic, BoldItalic };
    enum class Typeface { App, Reader };
    struct Family {
        std::filesystem::path normal, bold, italic, boldItalic;
    };
    // How a text is drawn: its typeface and style, and the room added after each
    // letter, in font sizes.
    struct Face {
        Style style = Style::Normal;
        Typeface typeface = Typeface::App;
        float spacing = 0;
        bool operator==(const Face&) const = default;
        auto operator<=>(const Face&) const = default;
    };

    FontCache();
    // The app's families in order of preference, then the reader's (which fall back
    // to the app's), for tests.
    explicit FontCache(std::vector<Family> families, std::vector<Family> readerFamilies = {});
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    TTF_Font* font(Style style, int pixelSize, Typeface typeface = Typeface::App);
    const std::filesystem::path& fileFor(Style style, Typeface typeface = Typeface::App) const {
        return files_.at({typeface, style}).front();
    }
    // Whether the reader's typeface, missing so far, has just come: from then on it is
    // used, and the texts drawn in the app's letters in its place are drawn again.
    // Looks for its files once every few calls (one a frame is enough).
    bool readerArrived();

  private:
    using Key = std::pair<Typeface, Style>;
    TTF_Font* open(Key key, int pixelSize);
    TTF_Font* openFile(const std::filesystem::path& file, int pixelSize);
    void chooseReaderFiles();

    std::vector<Family> readerFamilies_;
    bool readerMissing_ = false;
    int readerLooks_ = 0;

    // Each typeface's and style's files in the order they are tried.
    std::map<Key, std::vector<std::filesystem::path>> files_;
    // Each file read once: every size of it opens from these bytes.
    std::map<std::filesystem::path, std::vector<unsigned char>> bytes_;
    std::map<std::pair<Key, int>, TTF_Font*> fonts_;
};

} // namespace perico
