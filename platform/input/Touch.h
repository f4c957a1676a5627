#pragma once

#include "platform/math/Vec2.h"

#include <cstdint>

namespace perico {

// One finger on the screen during a frame. Positions are screen pixels, origin at
// the lower left, y up; the delta is the move since the previous frame.
struct Touch {
    enum class Phase {
        Began,      // touched down this frame
        Moved,      // moved since the previous frame
        Stationary, // down, not moved
        Ended,      // lifted this frame; gone in the next
        Canceled,   // taken away by the system (focus lost); gone in the next
    };

    std::int64_t id = 0;
    Vec2 position;
    Vec2 delta;
    Phase phase = Phase::Began;
};

} // namespace perico
