#pragma once

#include "platform/core/DrawnState.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/Picture.h"
#include "platform/world/WorldRenderer.h"

namespace perico {

// A picture in the world, centred on its object and turned and scaled with it. Its
// size in world units is the picture's natural size over `pixelsPerUnit`; without a
// picture it is a plain square of one unit in its colour.
class SpriteRenderer : public WorldRenderer {
  public:
    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture) { DrawnState::set(picture_, std::move(picture)); }
    const Color& color() const { return color_; }
    void setColor(const Color& color) { DrawnState::set(color_, color); }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { DrawnState::set(flipX_, flip); }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { DrawnState::set(flipY_, flip); }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void setPixelsPerUnit(float pixels) { DrawnState::set(pixelsPerUnit_, pixels); }
    // A smooth picture (a soft gradient) looks the same rasterised at a fraction of
    // the size it is drawn at and stretched, for a fraction of the work and memory.
    float rasterScale() const { return rasterScale_; }
    void setRasterScale(float scale) { DrawnState::set(rasterScale_, scale); }

    // World units before the object's scale.
    Vec2 size() const;

    void draw(Renderer& renderer, const Camera& camera) override;

  private:
    PicturePtr picture_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    float pixelsPerUnit_ = 100;
    float rasterScale_ = 1;
};

} // namespace perico
