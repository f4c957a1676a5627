#pragma once

#include "platform/math/Affine2D.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontCache.h"
#include "platform/render/Picture.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace perico {

class Surface;

// Draws quads, pictures, polygons and text with SDL's renderer, into a window or
// into a software surface. Coordinates are screen pixels with y up. Pictures are
// rasterised once per drawn size, exactly, so the copy is 1:1 (a size that changes
// from frame to frame is rounded up in steps, so an animated scale does not
// rasterise every frame), keeping only the part that shows; unused textures are
// let go.
// A plain renderer takes no shortcut: every picture at its exact size, drawn by
// the straightforward SDL call; it is the reference the fast path is held to.
class Renderer {
  public:
    // Bytes of unused textures kept for a while (see endFrame).
    static constexpr std::size_t textureBudget = 12u << 20;
    // Frames a new size is held before it is rasterised exactly.
    static constexpr std::int64_t settleFrames = 12;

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
    // `source`: the part of the picture to show, as fractions with y up. `rasterSize`:
    // the pixel size to rasterise the whole picture at, when it is not the drawn size
    // (parts of one raster stretched differently, as a sliced picture's are).
    void drawPicture(const Picture& picture, const Vec2 corners[4], const Color& color,
                     Rect source = {0, 0, 1, 1}, Vec2 rasterSize = {});
    // A convex polygon as a fan from its first point; `uv` as fractions of the picture, y up.
    void drawPolygon(const Picture* picture, const std::vector<Vec2>& points, const std::vector<Vec2>& uv,
                     const Color& color);
    // A polyline of the given width, its colour running from `start` to `end`.
    void drawLine(const std::vector<Vec2>& points, float width, const Color& start, const Color& end);
    // Triangles, three `indices` into `points` each, every point with its own colour.
    void drawMesh(const std::vector<Vec2>& points, const std::vector<Color>& colors,
                  const std::vector<int>& indices);
    // Text wrapped to `area` (in the space of `toScreen`), placed by `align` (0..1 each axis, y up).
    void drawText(const std::string& text, const FontCache::Face& face, float fontSize, Vec2 align,
                  const Rect& area, const Affine2D& toScreen, const Color& color);

    void setClip(const Rect* screenArea);
    void present();
    Surface capture() const;
    // The engine's frame about to be drawn: a host that draws only some frames (the
    // headless one, for screenshots) must not make a picture look as if its size
    // kept changing because it was drawn at another size many frames ago.
    void startFrame(std::int64_t engineFrame);
    // Lets go of textures not drawn lately once they hold more than the budget, and of
    // any not drawn for half a minute.
    void endFrame();

    // While preparing, drawing calls only make the textures they would draw from, at
    // their exact sizes, so that a scene just loaded (its hidden screens too) does not
    // rasterise its pictures in the frames a child sees. Nothing is drawn or recorded.
    void setPreparing(bool preparing) { preparing_ = preparing; }
    // What the textures kept hold, in bytes, and how many pictures were rasterised so far.
    std::size_t textureBytes() const { return textureBytes_; }
    std::uint64_t rasterised() const { return rasterised_; }

    // Keeps every drawing call of the frames that follow in `list` (none: stop).
    void record(DrawList* list) { recording_ = list; }
    // While listing, drawing calls are only recorded: nothing is drawn or made.
    void setListing(bool listing) { listing_ = listing; }
    void setPlain(bool plain) { plain_ = plain; }

    FontCache& fonts() { return fonts_; }
    // Whether a typeface that came after the start (FontCache::readerArrived) is now
    // in use: the texts it draws are made again, and what is shown is stale.
    bool fontsArrived();
    SDL_Renderer* sdl() const { return renderer_; }

  private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0; // of the whole picture or text
        SDL_Rect content{};        // the part of it the texture keeps, y down
        std::int64_t lastUsed = 0;
        std::size_t bytes = 0;
        bool passing = false; // made for a size on the move
        PicturePtr keepAlive;
    };
    using PictureKey = std::tuple<const Picture*, int, int, bool>; // whole: margins kept
    using TextKey = std::tuple<std::string, FontCache::Face, int, int, float>;
    // The frames a picture was last drawn in: this one, and the one before it.
    struct DrawnFrames {
        std::int64_t last = -2, previous = -2;
    };
    // The run of consecutive frames an exact size has been asked for.
    struct SizeRun {
        std::int64_t since = 0, last = 0;
    };

    CachedTexture& sizedTexture(const Picture& picture, float width, float height, bool whole);
    bool sizeSettled(const Picture& picture, const PictureKey& exactKey);
    CachedTexture* nearbyTexture(const PictureKey& exactKey, const PictureKey& steppedKey);
    CachedTexture& pictureTexture(const PictureKey& key);
    CachedTexture* textTexture(const std::string& text, const FontCache::Face& face, int pixelSize,
                               int wrapWidth, float alignX);
    void drawTexturedQuad(const CachedTexture& cached, const Vec2 corners[4], Rect source,
                          const Color& color);
    void drawTriangles(SDL_Texture* texture, const std::vector<Vec2>& points, const std::vector<Vec2>& uv,
                       const Color& color);
    float flipY(float y) const;
    void forgetSizesBefore(std::int64_t frame);
    void evictUnused();
    void keep(CachedTexture& cached, SDL_Surface* pixels); // makes its texture, counting its bytes

    SDL_Renderer* renderer_;
    bool hasViewport_ = false;
    Rect viewport_;
    FontCache fonts_;
    std::map<PictureKey, CachedTexture> pictures_;
    std::map<TextKey, CachedTexture> texts_;
    std::map<PictureKey, SizeRun> wantedSizes_; // exact sizes asked for lately
    std::map<const Picture*, DrawnFrames> lastDrawn_;
    std::int64_t frame_ = 0;
    DrawList* recording_ = nullptr;
    bool plain_ = false;
    bool preparing_ = false;
    bool listing_ = false;
    std::size_t textureBytes_ = 0;
    std::uint64_t rasterised_ = 0;
};

} // namespace perico
