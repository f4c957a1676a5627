#pragma once

#include "platform/math/Affine2D.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/FontCache.h"
#include "platform/render/Picture.h"

#include <optional>
#include <string>
#include <vector>

namespace perico {

class Renderer;

// The drawing calls of a frame as a renderer was given them, kept so that the same
// frame can be drawn again by another renderer (a plain one, to compare or to time).
struct DrawCall {
    enum class Kind { Clear, Quad, Picture, Polygon, Line, Mesh, Text, Clip };
    Kind kind = Kind::Clear;
    Color color;
    Color endColor;           // a line's colour at its end
    std::vector<Vec2> points; // corners, polygon or line points
    std::vector<Vec2> uv;
    std::vector<Color> colors; // a mesh's colour at each point
    std::vector<int> indices;  // a mesh's triangles, three points each
    PicturePtr picture;
    Rect source{0, 0, 1, 1};
    Vec2 rasterSize; // a picture's raster size when not its drawn size
    float width = 0; // a line's width, a text's font size
    std::string text;
    FontCache::Face face;
    Vec2 align;
    Rect area;
    Affine2D toScreen;
    std::optional<Rect> clip;

    bool operator==(const DrawCall&) const = default;
};

class DrawList {
  public:
    void add(DrawCall call) { calls_.push_back(std::move(call)); }
    void clear() { calls_.clear(); }
    const std::vector<DrawCall>& calls() const { return calls_; }
    bool operator==(const DrawList&) const = default;
    // The same calls, but for places on the screen each within `pixels` of the other's:
    // a picture that shows no visible move.
    bool drawsAlike(const DrawList& other, float pixels) const;
    // Makes the same calls on `renderer`.
    void replay(Renderer& renderer) const;

  private:
    std::vector<DrawCall> calls_;
};

} // namespace perico
