#pragma once

#include "platform/math/Color.h"

#include <filesystem>
#include <memory>

struct SDL_Surface;

namespace perico {

// An RGBA picture in memory, rows from the top as in an image file.
class Surface {
  public:
    Surface() = default;
    Surface(int width, int height);
    explicit Surface(SDL_Surface* adopted); // takes ownership, converts to RGBA
    ~Surface();
    Surface(Surface&&) noexcept;
    Surface& operator=(Surface&&) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Rasterises an SVG (at the asked size) or loads a PNG (scaled to it). A size of
    // 0 keeps the picture's own. Throws std::runtime_error naming the file.
    static Surface load(const std::filesystem::path& file, int width = 0, int height = 0);
    static Surface loadFromMemory(const void* bytes, std::size_t size, bool svg, int width, int height);

    bool empty() const { return surface_ == nullptr; }
    int width() const;
    int height() const;
    Color32 pixel(int x, int y) const;
    void setPixel(int x, int y, Color32 color);
    // Counts the pixels whose alpha is above zero.
    int opaquePixelCount() const;
    void savePng(const std::filesystem::path& file) const;

    SDL_Surface* sdl() const { return surface_; }

  private:
    SDL_Surface* surface_ = nullptr;
};

} // namespace perico
