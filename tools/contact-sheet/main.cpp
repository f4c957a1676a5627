// contact-sheet: one PNG with every picture of Assets/art, for the README and for review.
//
//   contact-sheet [OUT.png] [--size PIXELS] [--columns N] [--art FOLDER]
//
// Each picture is rasterised by the engine into a square cell of --size pixels (128 by
// default), keeping its proportions, over a light checkerboard that shows its
// transparent parts. The cells run left to right, top to bottom, in the order of the
// file names; the list printed on standard output numbers them in the same order.

#include "platform/files/AssetFolder.h"
#include "platform/render/Picture.h"
#include "platform/render/Surface.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Options {
    std::filesystem::path out = "contact-sheet.png";
    std::filesystem::path art = perico::AssetFolder::source() / "art";
    int size = 128;
    int columns = 10;
};

int positiveNumber(const std::string& flag, const char* text) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < 1 || value > 4096)
        throw std::invalid_argument(flag + " needs a number from 1 to 4096");
    return static_cast<int>(value);
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--size" && hasValue)
            options.size = positiveNumber(arg, argv[++i]);
        else if (arg == "--columns" && hasValue)
            options.columns = positiveNumber(arg, argv[++i]);
        else if (arg == "--art" && hasValue)
            options.art = argv[++i];
        else if (!arg.empty() && arg[0] != '-')
            options.out = arg;
        else
            throw std::invalid_argument(
                "usage: contact-sheet [OUT.png] [--size PIXELS] [--columns N] [--art FOLDER]");
    }
    return options;
}

std::vector<std::filesystem::path> pictures(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".svg" || extension == ".png"))
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::uint8_t over(int top, int bottom, int alpha) {
    return static_cast<std::uint8_t>((top * alpha + bottom * (255 - alpha)) / 255);
}

void fillChecker(perico::Surface& sheet, int left, int top, int size) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t shade = ((x / 8 + y / 8) % 2) ? 236 : 250;
            sheet.setPixel(left + x, top + y, {shade, shade, shade, 255});
        }
}

// Draws `picture` onto the sheet with its alpha, its top-left corner at (left, top).
void blend(perico::Surface& sheet, const perico::Surface& picture, int left, int top) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            auto p = picture.pixel(x, y);
            auto s = sheet.pixel(left + x, top + y);
            sheet.setPixel(left + x, top + y,
                           {over(p.r, s.r, p.a), over(p.g, s.g, p.a), over(p.b, s.b, p.a), 255});
        }
}

// The picture at its proportions, as large as fits in a square of `size` pixels.
perico::Surface fitted(const std::filesystem::path& file, int size) {
    auto natural = perico::Picture::load(file)->naturalSize();
    float scale = size / std::max({natural.x, natural.y, 1.0f});
    int width = std::max(1, static_cast<int>(natural.x * scale));
    int height = std::max(1, static_cast<int>(natural.y * scale));
    return perico::Surface::load(file, width, height);
}

void drawCell(perico::Surface& sheet, const std::filesystem::path& file, int index, const Options& options) {
    const int margin = options.size / 8;
    const int cell = options.size + margin;
    int left = margin + (index % options.columns) * cell;
    int top = margin + (index / options.columns) * cell;
    fillChecker(sheet, left, top, options.size);
    auto picture = fitted(file, options.size);
    blend(sheet, picture, left + (options.size - picture.width()) / 2,
          top + (options.size - picture.height()) / 2);
}

} // namespace

int main(int argc, char** argv) {
    try {
        Options options = parse(argc, argv);
        auto files = pictures(options.art);
        if (files.empty()) throw std::runtime_error("no pictures in " + options.art.string());
        const int margin = options.size / 8;
        const int columns = std::min<int>(options.columns, static_cast<int>(files.size()));
        const int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
        perico::Surface sheet(margin + columns * (options.size + margin),
                              margin + rows * (options.size + margin));
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                sheet.setPixel(x, y, {255, 255, 255, 255});
        for (std::size_t i = 0; i < files.size(); ++i) {
            drawCell(sheet, files[i], static_cast<int>(i), options);
            std::cout << i + 1 << "\t" << std::filesystem::relative(files[i], options.art).string() << "\n";
        }
        sheet.savePng(options.out);
        std::cout << "contact-sheet: " << files.size() << " pictures in " << options.out.string() << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "contact-sheet: " << error.what() << "\n";
        return 1;
    }
}
