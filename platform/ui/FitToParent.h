#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

#include <optional>

namespace perico {

// Keeps a box of its object's content inside its parent's rectangle, less margins:
// scales the object down (never up) until the box fits, then moves it by the least
// that brings the box inside. A layout made for a tall screen stays whole on a short
// one and is left as built where it already fits; it follows every resize. The
// object's built position is its home: nothing else should move or scale it.
class FitToParent : public Component {
public:
    struct Margins {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    // The box in the object's own units, measured from its pivot.
    void setContent(Rect box) { content_ = box; }
    void setMargins(Margins margins) { margins_ = margins; }
    Rect content() const { return content_; }

    void apply();

    void awake() override { apply(); }
    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }

private:
    Rect content_{};
    Margins margins_{};
    std::optional<Vec2> home_;
};

} // namespace perico
