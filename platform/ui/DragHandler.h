#pragma once

#include "platform/ui/PointerHandler.h"

namespace perico {

// A pointer handler that takes drags only: each drag's start, moves and end.
class DragHandler : public PointerHandler {
  public:
    bool handlesPointer(PointerEventType type) const override;
    void onPointer(PointerEventType type, const PointerEvent& event) override;

  protected:
    virtual void dragStarted() = 0;
    virtual void dragged(const PointerEvent& event) = 0;
    virtual void dragEnded() = 0;
};

} // namespace perico
