#pragma once

#include "platform/math/Affine2D.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/FontCache.h"
#include "platform/render/Picture.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace perico {

class Surface;

// Draws quads, pictures, polygons and text with SDL's renderer, into a window or
// into a software surface. Coordinates are screen pixels with y up. Pictures are
// rasterised once per drawn size (sizes are rounded up in steps, so an animated
// scale does not rasterise every frame) and unused textures are let go.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* adopted);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The size of the area drawn in: the viewport when one is set, else the whole target.
    Vec2 outputSize() const;
    Vec2 targetSize() const;
    // Draws into part of the target only (y up, target pixels); null for the whole target.
    // Clearing still fills the whole target.
    void setViewport(const Rect* targetArea);
    void clear(const Color& color);

    // Corners: lower-left, upper-left, upper-right, lower-right.
    void drawQuad(const Vec2 corners[4], const Color& color);
    // `source`: the part of the picture to show, as fractions with y up.
    void drawPicture(const Picture& picture, const Vec2 corners[4], const Color& color, Rect source = {0, 0, 1, 1});
    // A convex polygon as a fan from its first point; `uv` as fractions of the picture, y up.
    void drawPolygon(const Picture* picture, const std::vector<Vec2>& points, const std::vector<Vec2>& uv,
                     const Color& color);
    // A polyline of the given width, its colour running from `start` to `end`.
    void drawLine(const std::vector<Vec2>& points, float width, const Color& start, const Color& end);
    // Triangles, three `indices` into `points` each, every point with its own colour.
    void drawMesh(const std::vector<Vec2>& points, const std::vector<Color>& colors, const std::vector<int>& indices);
    // Text wrapped to `area` (in the space of `toScreen`), placed by `align` (0..1 each axis, y up).
    void drawText(const std::string& text, FontCache::Style style, float fontSize, Vec2 align, const Rect& area,
                  const Affine2D& toScreen, const Color& color);

    void setClip(const Rect* screenArea);
    void present();
    Surface capture() const;
    // Lets go of textures not drawn for a while.
    void endFrame();

    FontCache& fonts() { return fonts_; }
    SDL_Renderer* sdl() const { return renderer_; }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::int64_t lastUsed = 0;
        PicturePtr keepAlive;
    };
    using PictureKey = std::tuple<const Picture*, int, int>;
    using TextKey = std::tuple<std::string, FontCache::Style, int, int>;

    CachedTexture& pictureTexture(const Picture& picture, int width, int height);
    CachedTexture* textTexture(const std::string& text, FontCache::Style style, int pixelSize, int wrapWidth);
    void drawTexturedQuad(SDL_Texture* texture, int width, int height, const Vec2 corners[4], Rect source,
                          const Color& color);
    void drawTriangles(SDL_Texture* texture, const std::vector<Vec2>& points, const std::vector<Vec2>& uv,
                       const Color& color);
    float flipY(float y) const;

    SDL_Renderer* renderer_;
    bool hasViewport_ = false;
    Rect viewport_;
    FontCache fonts_;
    std::map<PictureKey, CachedTexture> pictures_;
    std::map<TextKey, CachedTexture> texts_;
    std::int64_t frame_ = 0;
};

} // namespace perico
