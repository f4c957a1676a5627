#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vec2.h"

namespace perico {

// Scales a screen canvas: scale = 2^lerp(log2(screen w / reference w),
// log2(screen h / reference h), match), and the canvas measures screen / scale
// interface units. Match 0 follows the width, 1 the height. The screen is never
// narrower than 4:3: the hosts letterbox narrower windows and pictures, and map
// touches into the area they give the engine (platform/host/Letterbox).
class InterfaceScaler : public Component {
  public:
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 resolution);
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);

    static float scaleFor(Vec2 screen, Vec2 reference, float match);
    float scaleFor(Vec2 screen) const { return scaleFor(screen, referenceResolution_, match_); }

    // Sizes the canvas's rectangle for the current screen.
    void apply();

    void awake() override { apply(); }

  private:
    Vec2 referenceResolution_{1280, 720};
    float match_ = 0;
};

} // namespace perico
