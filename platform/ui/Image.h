#pragma once

#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"

#include <memory>
#include <utility>

namespace perico {

// A picture (or a plain colour) stretched over the rectangle, optionally filled
// in part: horizontally from the left or right, or radially around the centre.
// A sliced picture keeps its borders (its corners above all) at a fixed size and
// stretches only its edges and middle, so a rounded card looks the same at any size.
class Image : public Graphic {
  public:
    enum class FillMethod { None, Horizontal, Radial360 };
    enum class FillOrigin { Left, Right, Top, Bottom };
    // In the picture's own units (its natural size).
    struct Borders {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture) { DrawnState::set(picture_, std::move(picture)); }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { DrawnState::set(fillMethod_, method); }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin origin) { DrawnState::set(fillOrigin_, origin); }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    bool fillClockwise() const { return clockwise_; }
    void setFillClockwise(bool clockwise) { DrawnState::set(clockwise_, clockwise); }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { DrawnState::set(preserveAspect_, preserve); }
    // Slices the picture: its borders are drawn at `unitsPerPictureUnit` of the
    // rectangle's units for each of the picture's (shrunk alike on every side when
    // the rectangle is smaller than two borders), the rest stretched; a turned
    // rectangle shows the picture whole, stretched. Zero borders turn slicing off.
    // It takes the place of the aspect rule; a horizontal fill slices the filled part.
    void setSliced(Borders borders, float unitsPerPictureUnit = 1);
    bool sliced() const { return sliced_; }
    const Borders& borders() const { return borders_; }

    void draw(Renderer& renderer, const RectTransform& rect) override;

  private:
    void drawHorizontal(Renderer& renderer, Vec2 corners[4]);
    void drawRadial(Renderer& renderer, Vec2 corners[4]);
    void fitAspect(Vec2 corners[4]) const;
    void drawSliced(Renderer& renderer, Vec2 size, Vec2 corners[4]);
    std::pair<float, float> filledSpan() const; // of a horizontal fill, as fractions across

    PicturePtr picture_;
    FillMethod fillMethod_ = FillMethod::None;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    float fillAmount_ = 1;
    bool clockwise_ = true;
    bool preserveAspect_ = false;
    bool sliced_ = false;
    Borders borders_;
    float sliceScale_ = 1;
};

} // namespace perico
