#pragma once

#include "platform/ui/PointerEvent.h"

namespace perico {

// A component that takes pointer events. An event goes to the topmost widget
// under the pointer that takes touches and climbs to the nearest object with a
// handler for that event type.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool handlesPointer(PointerEventType type) const = 0;
    virtual void onPointer(PointerEventType type, const PointerEvent& event) = 0;
};

} // namespace perico
