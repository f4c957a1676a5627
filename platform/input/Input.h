#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/input/Key.h"
#include "platform/input/MouseButton.h"
#include "platform/input/SwitchSet.h"
#include "platform/input/TouchTracker.h"
#include "platform/math/Vec3.h"

#include <cstdint>
#include <vector>

namespace perico {

// Keys, mouse, touches and tilt as the behaviours read them during a frame. The
// hosts feed it between frames (from SDL events or an input script); what they
// feed becomes the next frame's state when that frame starts, and the "this
// frame" edges last exactly one frame. Positions are screen pixels, origin at the
// lower left, y up.
class Input : public EngineSystem {
  public:
    // ---- fed by the hosts ----
    void pressKey(Key key) { keys_.press(index(key)); }
    void releaseKey(Key key) { keys_.release(index(key)); }

    void moveMouse(Vec2 position) { pendingMouse_ = position; }
    void pressMouseButton(MouseButton button) { buttons_.press(index(button)); }
    void releaseMouseButton(MouseButton button) { buttons_.release(index(button)); }
    void scrollMouse(Vec2 wheel) { pendingScroll_ += wheel; }

    void touchBegan(std::int64_t id, Vec2 position) { touches_.began(id, position); }
    void touchMoved(std::int64_t id, Vec2 position) { touches_.moved(id, position); }
    void touchEnded(std::int64_t id, Vec2 position) { touches_.ended(id, position); }
    void touchCanceled(std::int64_t id) { touches_.canceled(id); }

    // When the window loses the focus: keys and buttons go up, touches are canceled.
    void releaseAll();
    // The window lost the focus or was hidden (a running game pauses).
    void loseFocus() {
        releaseAll();
        pendingFocusLost_ = true;
        inFront_ = false;
    }
    // The window is shown and has the focus again.
    void gainFocus() { inFront_ = true; }

    // A host with a tilt sensor says so once and then passes on its readings.
    void setTiltSensor(bool present) { hasTiltSensor_ = present; }
    void setTilt(Vec3 reading) { pendingTilt_ = reading; }

    // ---- read by the behaviours ----
    bool keyDown(Key key) const { return keys_.down(index(key)); } // went down this frame
    bool keyHeld(Key key) const { return keys_.held(index(key)); }
    bool keyUp(Key key) const { return keys_.up(index(key)); } // went up this frame

    Vec2 mousePosition() const { return mouse_; }
    bool mouseButtonDown(MouseButton button) const { return buttons_.down(index(button)); }
    bool mouseButtonHeld(MouseButton button) const { return buttons_.held(index(button)); }
    bool mouseButtonUp(MouseButton button) const { return buttons_.up(index(button)); }
    Vec2 mouseScroll() const { return scroll_; }  // wheel turned this frame
    bool focusLost() const { return focusLost_; } // the window lost the focus this frame
    bool inFront() const { return inFront_; }     // shown and focused: the child sees it

    int touchCount() const { return static_cast<int>(touches_.touches().size()); }
    const Touch& touch(int index) const { return touches_.touches().at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_.touches(); }

    bool hasTiltSensor() const { return hasTiltSensor_; }
    // The sensor's reading; without a sensor the arrow keys held tilt the device
    // (left gives (-1, 0, 0), up gives (0, 1, 0)), and so does the mouse moving: a
    // move of `mouseTiltPixels` or more in a frame tilts fully its way.
    Vec3 tilt() const;
    static constexpr float mouseTiltPixels = 24;

    // Takes in what the hosts fed since the last frame.
    void beginFrame();
    void frameStarted(Engine&) override { beginFrame(); }

  private:
    static constexpr std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t index(MouseButton button) { return static_cast<std::size_t>(button); }

    SwitchSet<keyCount> keys_;
    SwitchSet<mouseButtonCount> buttons_;
    TouchTracker touches_;
    Vec2 pendingMouse_;
    Vec2 mouse_;
    Vec2 mouseMotion_; // since the last frame
    Vec2 pendingScroll_;
    Vec2 scroll_;
    bool hasTiltSensor_ = false;
    Vec3 pendingTilt_;
    Vec3 tilt_;
    bool pendingFocusLost_ = false;
    bool focusLost_ = false;
    bool inFront_ = true;
};

} // namespace perico
