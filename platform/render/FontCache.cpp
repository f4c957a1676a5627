/*
 * Finds a usable font file for a typeface, style and pixel size and keeps the opened font for
 * later requests. At construction each typeface and style gets a list of installed files in order
 * of preference; opening takes the first and drops those that turn out damaged. Font files are
 * held in memory for as long as fonts opened from them may be in use. If the reader's typeface was
 * missing at the start, repeated calls to readerArrived look for it and rebuild the reader's lists
 * once it is there.
 */
#include "platform/render/FontCache.h"

#include "platform/core/Platform.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace perico {

namespace {

const std::vector<FontCache::Family>& installedFamilies() {
    static const std::vector<FontCache::Family> known = {
        {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
         "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
         "/usr/share/fonts/opentype/comic-neue/ComicNeue-Italic.otf",
         "/usr/share/fonts/opentype/comic-neue/ComicNeue-BoldItalic.otf"},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"},
    };
    return known;
}

const std::vector<FontCache::Family>& readerFamilies() {
    static const std::vector<FontCache::Family> known = {
        {"/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
         "/usr/share/fonts/truetype/andika/Andika-Bold.ttf",
         "/usr/share/fonts/truetype/andika/Andika-Italic.ttf",
         "/usr/share/fonts/truetype/andika/Andika-BoldItalic.ttf"},
    };
    return known;
}

const std::filesystem::path& fileOf(const FontCache::Family& family, FontCache::Style style) {
    switch (style) {
    case FontCache::Style::Bold:
        return family.bold;
    case FontCache::Style::Italic:
        return family.italic;
    case FontCache::Style::BoldItalic:
        return family.boldItalic;
    case FontCache::Style::Normal:
        break;
    }
    return family.normal;
}

constexpr FontCache::Style allStyles[] = {FontCache::Style::Normal, FontCache::Style::Bold,
                                          FontCache::Style::Italic, FontCache::Style::BoldItalic};
// Half a second at 60 frames a second: a stat of four files, not one a frame.
constexpr int framesBetweenLooks = 30;

void logProblem(const std::string& text) {
    // Fonts may be opened with no platform installed; the message is then dropped.
    if (Platform::isInstalled()) Platform::current().log().error(text);
}

// Each style's installed files: the same style of each family, then their normal styles.
std::vector<std::filesystem::path> triedFor(const std::vector<FontCache::Family>& families,
                                            FontCache::Style style) {
    // With two families fully installed, Bold gives bold 1, bold 2, normal 1, normal 2: a bold
    // letter from another family is preferred to a plain one from the first. Files that do not
    // exist are left out, so the list may be empty.
    std::vector<std::filesystem::path> tried;
    for (const FontCache::Family& family : families)
        if (std::filesystem::exists(fileOf(family, style))) tried.push_back(fileOf(family, style));
    for (const FontCache::Family& family : families)
        if (std::filesystem::exists(family.normal)) tried.push_back(family.normal);
    return tried;
}

} // namespace

FontCache::FontCache() : FontCache(installedFamilies(), readerFamilies()) {}

// The first installed family leads; each style falls back to the same style of the
// families after it, then to the normal styles. The reader's typeface tries its own
// families first, then the app's.
FontCache::FontCache(std::vector<Family> families, std::vector<Family> readerFamilies)
    : readerFamilies_(std::move(readerFamilies)) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start fonts: ") + TTF_GetError());
    auto first = std::find_if(families.begin(), families.end(),
                              [](const Family& family) { return std::filesystem::exists(family.normal); });
    // Past this check at least one normal file exists, which gives each of the app's lists an
    // entry to start from.
    if (first == families.end())
        throw std::runtime_error("no font found: install fonts-comic-neue or fonts-dejavu-core");
    families.erase(families.begin(), first);
    for (Style style : allStyles)
        files_[{Typeface::App, style}] = triedFor(families, style);
    // Must follow the loop above, because the reader's lists end with a copy of the app's.
    chooseReaderFiles();
    // Having no reader families at all does not count as missing, so there is nothing to look for
    // later.
    readerMissing_ = !readerFamilies_.empty() && triedFor(readerFamilies_, Style::Normal).empty();
}

void FontCache::chooseReaderFiles() {
    for (Style style : allStyles) {
        std::vector<std::filesystem::path> reader = triedFor(readerFamilies_, style);
        const std::vector<std::filesystem::path>& app = files_.at({Typeface::App, style});
        // With no reader font installed the list is just the app's files, so the reader's typeface
        // still has something to open.
        reader.insert(reader.end(), app.begin(), app.end());
        files_[{Typeface::Reader, style}] = std::move(reader);
    }
}

bool FontCache::readerArrived() {
    // The counter moves only while the typeface is missing; the disk is looked at on calls 30, 60,
    // 90 and so on, and the others return at once.
    if (!readerMissing_ || ++readerLooks_ % framesBetweenLooks != 0) return false;
    if (triedFor(readerFamilies_, Style::Normal).empty()) return false;
    readerMissing_ = false;
    chooseReaderFiles();
    for (auto kept = fonts_.begin(); kept != fonts_.end();) {
        if (kept->first.first.first != Typeface::Reader) {
            ++kept;
            continue;
        }
        TTF_CloseFont(kept->second);
        kept = fonts_.erase(kept);
    }
    return true;
}

FontCache::~FontCache() {
    // Runs before the members are destroyed, so the file bytes that the fonts read from are still
    // there.
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
}

TTF_Font* FontCache::font(Style style, int pixelSize, Typeface typeface) {
    auto key = std::make_pair(Key{typeface, style}, pixelSize);
    // The cache owns the font, so callers must not close it. Each pixel size is a separate entry,
    // even for the same file.
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* font = open(key.first, pixelSize);
    fonts_[key] = font;
    return font;
}

// A file that opens but holds no letters is as damaged as one that does not open.
TTF_Font* FontCache::open(Key key, int pixelSize) {
    // A reference, so a file dropped below stays dropped: the next size of this typeface and style
    // starts at the file that worked, and the problem is not logged again for it. The app's and
    // the reader's lists are separate copies, and each drops files for itself.
    std::vector<std::filesystem::path>& tried = files_.at(key);
    for (;;) {
        TTF_Font* font = openFile(tried.front(), pixelSize);
        if (font && TTF_GlyphIsProvided(font, 'a')) return font;
        // Copied into a string before further font calls can replace the error text.
        std::string reason = font ? "it holds no letters" : TTF_GetError();
        if (font) TTF_CloseFont(font);
        // The last file is never erased, so the list is not left empty and front() stays valid on
        // a later request.
        if (tried.size() == 1)
            throw std::runtime_error("no font can be read, the last tried was " + tried.front().string() +
                                     " (" + reason + "): reinstall fonts-comic-neue or fonts-dejavu-core");
        logProblem("the font " + tried.front().string() + " cannot be read (" + reason +
                   "); another font is used instead. Reinstall its package to restore it.");
        tried.erase(tried.begin());
    }
}

// From memory: read a few bytes at a time through the browser's virtual files, a
// font took a good part of the first frame.
TTF_Font* FontCache::openFile(const std::filesystem::path& file, int pixelSize) {
    // A file is read once for all sizes. A failed read also stays, as an empty entry, so it is not
    // tried again.
    auto [kept, added] = bytes_.try_emplace(file);
    std::vector<unsigned char>& bytes = kept->second;
    if (added) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (bytes.empty()) {
        // Sets the reason that open puts in its log message or exception.
        TTF_SetError("the file is empty or cannot be opened");
        return nullptr;
    }
    // SDL does not copy the memory, and the font reads from it as glyphs are needed, so the bytes
    // must stay unchanged until the font is closed. The 1 lets SDL_ttf free the stream object, not
    // the bytes.
    return TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize);
}

} // namespace perico
