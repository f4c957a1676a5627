#pragma once

#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace perico {

// A picture (or a plain colour) stretched over the rectangle, optionally filled
// in part: horizontally from the left or right, or radially around the centre.
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Radial360 };
    enum class FillOrigin { Left, Right, Top, Bottom };

    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture) { picture_ = std::move(picture); }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    bool fillClockwise() const { return clockwise_; }
    void setFillClockwise(bool clockwise) { clockwise_ = clockwise; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void draw(Renderer& renderer, const RectTransform& rect) override;

private:
    void drawHorizontal(Renderer& renderer, Vec2 corners[4]);
    void drawRadial(Renderer& renderer, Vec2 corners[4]);
    void fitAspect(Vec2 corners[4]) const;

    PicturePtr picture_;
    FillMethod fillMethod_ = FillMethod::None;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    float fillAmount_ = 1;
    bool clockwise_ = true;
    bool preserveAspect_ = false;
};

} // namespace perico
