#pragma once

#include "platform/math/Vec2.h"

namespace perico {

class SceneObject;

enum class PointerEventType { Down, Up, Enter, Exit, Click, DragStart, Drag, DragEnd, Scroll };

// What a pointer did, in screen pixels (origin at the lower left, y up).
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta; // since the last event of this pointer
    Vec2 pressPosition;
    Vec2 scrollDelta;
    SceneObject* pressed = nullptr; // the object that took the press
    bool dragging = false;
};

} // namespace perico
