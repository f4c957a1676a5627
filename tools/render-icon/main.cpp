// render-icon: the app's icon as PNG files at the sizes a desktop's icon theme asks for.
//
//   render-icon SVG OUT_FOLDER SIZE...
//
// Writes OUT_FOLDER/SIZExSIZE/apps/perico.png for each size, rasterised by the same
// engine code that draws the app's pictures, so the installed icon is the one the
// app shows.

#include "platform/render/Surface.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

int iconSize(const std::string& text) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 8 || value > 1024)
        throw std::invalid_argument("\"" + text + "\" is not an icon size from 8 to 1024");
    return static_cast<int>(value);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: render-icon SVG OUT_FOLDER SIZE...\n";
        return 2;
    }
    try {
        const std::filesystem::path svg = argv[1];
        const std::filesystem::path out = argv[2];
        for (int i = 3; i < argc; ++i) {
            int size = iconSize(argv[i]);
            std::string theme = std::to_string(size) + "x" + std::to_string(size);
            std::filesystem::path folder = out / theme / "apps";
            std::filesystem::create_directories(folder);
            perico::Surface::load(svg, size, size).savePng(folder / "perico.png");
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "render-icon: " << error.what() << '\n';
        return 1;
    }
}
