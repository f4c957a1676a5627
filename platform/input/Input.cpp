/*
 * Turns what was fed between frames into one frame's state, and derives tilt from arrow keys and
 * mouse motion when there is no sensor.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <utility>

namespace perico {

void Input::releaseAll() {
    keys_.releaseAll();
    buttons_.releaseAll();
    touches_.cancelAll();
}

Vec3 Input::tilt() const {
    if (hasTiltSensor_) return tilt_;
    auto axis = [this](Key negative, Key positive, float motion) {
        // With the left arrow held, a 12 pixel move to the right gives -1 + 0.5 = -0.5.
        float keys = (keyHeld(positive) ? 1.0f : 0.0f) - (keyHeld(negative) ? 1.0f : 0.0f);
        return std::clamp(keys + motion / mouseTiltPixels, -1.0f, 1.0f);
    };
    return {axis(Key::LeftArrow, Key::RightArrow, mouseMotion_.x),
            axis(Key::DownArrow, Key::UpArrow, mouseMotion_.y), 0};
}

void Input::beginFrame() {
    keys_.beginFrame();
    buttons_.beginFrame();
    touches_.beginFrame();
    // Must come before mouse_ is overwritten, or the motion would be zero.
    mouseMotion_ = pendingMouse_ - mouse_;
    mouse_ = pendingMouse_;
    scroll_ = std::exchange(pendingScroll_, Vec2{});
    tilt_ = pendingTilt_;
    focusLost_ = std::exchange(pendingFocusLost_, false);
}

} // namespace perico
