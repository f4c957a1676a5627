#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace perico {

class Button;
class Collider2D;
class Image;
class RectTransform;
class Text;

// Places a note that lies over a screen (a help panel) where it covers no button,
// collider, text or board of any canvas: at its built position when that is clear,
// otherwise at the clear spot of its parent's rectangle nearest to it, made a little
// smaller where nothing at full size is clear, or where it covers least. It stays
// put while its spot is clear, and follows its parent wherever that goes.
class KeepClear : public Component {
  public:
    // The smallest scale the note may take to find a clear spot.
    void setSmallest(float scale) { smallest_ = scale; }
    void setMargin(float units) { margin_ = units; }
    // Whether a board (a picture with places to touch on it) is avoided whole, or only
    // what lies on it.
    void setAvoidBoards(bool avoid) { avoidBoards_ = avoid; }

    void apply();

    // A widget of a canvas that may stand in the way, with the parts that say whether it does.
    struct Candidate {
        const RectTransform* rect;
        const Button* button;
        const Collider2D* area;
        const Text* text;
        const Image* image;
    };

    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }

  private:
    struct Spot {
        Vec2 position;
        float scale;
    };
    const std::vector<Candidate>& candidates();
    std::vector<Rect> obstacles();
    float covered(const Spot& spot, const std::vector<Rect>& in) const;
    std::vector<Spot> spots() const;

    float smallest_ = 0.7f;
    float margin_ = 12;
    bool avoidBoards_ = true;
    std::optional<Vec2> home_;
    std::optional<Spot> current_;
    std::vector<Candidate> candidates_;
    std::optional<std::uint64_t> candidatesAt_; // the structure version they were found at
};

} // namespace perico
