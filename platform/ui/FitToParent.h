#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

#include <optional>

namespace perico {

// Keeps a box of its object's content inside its parent's rectangle, less margins:
// scales the object down until the box fits, then moves it by the least that brings
// the box inside. A layout made for a tall screen stays whole on a short one and is
// left as built where it already fits, unless asked to grow with a taller parent;
// it follows every resize. The object's built position is its home: nothing else
// should move or scale it.
class FitToParent : public Component {
  public:
    struct Margins {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    // The box in the object's own units, measured from its pivot.
    void setContent(Rect box) { content_ = box; }
    void setMargins(Margins margins) { margins_ = margins; }
    // Grows the box, where it fits, as much as the parent is taller than `height`: a
    // page drawn for 720 units keeps its size on the screen of a taller interface.
    // 0, the default, never grows.
    void setGrowthAbove(float height) { growthAbove_ = height; }
    // The scale a box grows by in a parent `parentHeight` tall.
    static float growth(float parentHeight, float height) {
        return height > 0 && parentHeight > height ? parentHeight / height : 1;
    }
    Rect content() const { return content_; }

    void apply();

    void awake() override { apply(); }
    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }

  private:
    Rect content_{};
    Margins margins_{};
    float growthAbove_ = 0;
    std::optional<Vec2> home_;
};

} // namespace perico
