#pragma once

#include "platform/core/DrawnState.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/world/WorldRenderer.h"

#include <vector>

namespace perico {

// A line through a list of points, in world space or in its object's space. Its
// colour runs from the start colour to the end colour along its length and its
// width (world units) from the start width to the end width. A loop joins the last
// point back to the first. A rounded line has round ends and joints, as a pen
// draws (for opaque colours: its parts overlap).
class LineRenderer : public WorldRenderer {
  public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Keeps the first points; new points start at the origin.
    void setPositionCount(int count);
    Vec3 position(int index) const { return positions_.at(static_cast<std::size_t>(index)); }
    void setPosition(int index, Vec3 point) {
        DrawnState::set(positions_.at(static_cast<std::size_t>(index)), point);
    }
    const std::vector<Vec3>& positions() const { return positions_; }
    void setPositions(std::vector<Vec3> points) { DrawnState::set(positions_, std::move(points)); }

    bool useWorldSpace() const { return worldSpace_; }
    void setUseWorldSpace(bool world) { DrawnState::set(worldSpace_, world); }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { DrawnState::set(loop_, loop); }
    bool rounded() const { return rounded_; }
    void setRounded(bool rounded) { DrawnState::set(rounded_, rounded); }

    const Color& startColor() const { return startColor_; }
    void setStartColor(const Color& color) { DrawnState::set(startColor_, color); }
    const Color& endColor() const { return endColor_; }
    void setEndColor(const Color& color) { DrawnState::set(endColor_, color); }
    float startWidth() const { return startWidth_; }
    void setStartWidth(float width) { DrawnState::set(startWidth_, width); }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float width) { DrawnState::set(endWidth_, width); }
    void setWidth(float width) { setStartWidth(width), setEndWidth(width); }

    void draw(Renderer& renderer, const Camera& camera) override;

  private:
    std::vector<Vec2> screenPoints(const Camera& camera) const;
    void drawTapered(Renderer& renderer, const std::vector<Vec2>& points, float scale) const;

    std::vector<Vec3> positions_;
    bool worldSpace_ = true;
    bool loop_ = false;
    bool rounded_ = false;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
};

} // namespace perico
