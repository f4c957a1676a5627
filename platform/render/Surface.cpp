/*
 * Holds a picture as an SDL surface that it alone owns, and loads, edits and saves it. Loading
 * runs from file to bytes to a decoded surface, which is converted to RGBA and then scaled. The
 * pixel methods count on that conversion, as they step four bytes a pixel. A moved-from surface is
 * empty: it has no size, ignores writes and cannot be saved.
 */
#include "platform/render/Surface.h"

#include "platform/render/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace perico {

namespace {

// Takes over its argument: the surface is either handed back or freed once converted, so callers
// go on with the result only.
SDL_Surface* toRgba(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

SDL_Surface* scaledTo(SDL_Surface* surface, int width, int height) {
    // A width or height of zero or less means the picture keeps its own size.
    if (!surface || width <= 0 || height <= 0 || (surface->w == width && surface->h == height))
        return surface;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Copies colour and alpha as they are. Blending onto the empty target would darken see-through
    // pixels: a red of 200 at alpha 128 would become about 100.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(surface, nullptr, scaled, nullptr);
    SDL_FreeSurface(surface);
    return scaled;
}

} // namespace

Surface::Surface(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (!surface_) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    SDL_FillRect(surface_, nullptr, 0);
}

// The given pointer may be freed by the conversion, so the caller must not use it afterwards.
Surface::Surface(SDL_Surface* adopted) : surface_(toRgba(adopted)) {}

Surface::~Surface() {
    if (surface_) SDL_FreeSurface(surface_);
}

Surface::Surface(Surface&& other) noexcept : surface_(other.surface_) {
    other.surface_ = nullptr;
}

Surface& Surface::operator=(Surface&& other) noexcept {
    // Without this check, moving a surface onto itself would free its pixels and leave it empty.
    if (this != &other) {
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = other.surface_;
        other.surface_ = nullptr;
    }
    return *this;
}

Surface Surface::loadFromMemory(const void* bytes, std::size_t size, bool svg, int width, int height) {
    // SDL gives no stream for no bytes (nor for more than an int counts).
    if (size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::runtime_error("cannot read the picture: it holds " + std::to_string(size) + " bytes");
    SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!source) throw std::runtime_error(std::string("cannot read the picture: ") + SDL_GetError());
    SDL_Surface* loaded =
        svg && width > 0 && height > 0 ? IMG_LoadSizedSVG_RW(source, width, height) : IMG_Load_RW(source, 0);
    // Neither loader closes the stream, so it is closed here, before the check, to be released on
    // failure too.
    SDL_RWclose(source);
    if (!loaded) throw std::runtime_error(std::string("cannot read the picture: ") + IMG_GetError());
    return Surface(scaledTo(toRgba(loaded), width, height));
}

Surface Surface::load(const std::filesystem::path& file, int width, int height) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the picture " + file.string());
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return loadFromMemory(bytes.data(), bytes.size(), file.extension() == ".svg", width, height);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

int Surface::width() const {
    return surface_ ? surface_->w : 0;
}

int Surface::height() const {
    return surface_ ? surface_->h : 0;
}

Color32 Surface::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    // Rows are pitch bytes apart, which may exceed width * 4. With a pitch of 64, pixel (3, 2)
    // starts at 2 * 64 + 3 * 4 = 140.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Surface::setPixel(int x, int y, Color32 color) {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
    auto* p = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    p[0] = color.r, p[1] = color.g, p[2] = color.b, p[3] = color.a;
}

int Surface::opaquePixelCount() const {
    int count = 0;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            count += pixel(x, y).a > 0;
    return count;
}

void Surface::savePng(const std::filesystem::path& file) const {
    if (!surface_) throw std::runtime_error("no picture to save to " + file.string());
    // A bare file name has no parent folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    PngWriter::write(*this, file);
}

} // namespace perico
