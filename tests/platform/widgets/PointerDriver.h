#pragma once

#include "platform/ui/UiSystem.h"
#include "tests/support/TestEngine.h"

namespace perico::test {

// Moves one finger over the interface, a frame per step, as a child's touch would.
class PointerDriver {
  public:
    PointerDriver(TestEngine& test, UiSystem& ui) : test_(test), ui_(ui) {}

    void press(Vec2 at) {
        ui_.pointerDown(finger, at);
        test_.frames(1);
        at_ = at;
    }
    // Straight to `to` in `steps` equal moves.
    void moveTo(Vec2 to, int steps = 10) {
        Vec2 from = at_;
        for (int i = 1; i <= steps; ++i) {
            at_ = Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
            ui_.pointerMove(finger, at_);
            test_.frames(1);
        }
    }
    void release() {
        ui_.pointerUp(finger, at_);
        test_.frames(1);
    }
    void drag(Vec2 from, Vec2 to, int steps = 10) {
        press(from);
        moveTo(to, steps);
        release();
    }
    void tap(Vec2 at) {
        press(at);
        release();
    }

    static constexpr int finger = 1;

  private:
    TestEngine& test_;
    UiSystem& ui_;
    Vec2 at_;
};

} // namespace perico::test
