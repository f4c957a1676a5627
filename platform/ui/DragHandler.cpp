/*
 * Routes drag events to three hooks that a subclass implements, passing the event itself only to
 * the move. handlesPointer must accept the same types that onPointer dispatches.
 */
#include "platform/ui/DragHandler.h"

namespace perico {

bool DragHandler::handlesPointer(PointerEventType type) const {
    return type == PointerEventType::DragStart || type == PointerEventType::Drag ||
           type == PointerEventType::DragEnd;
}

void DragHandler::onPointer(PointerEventType type, const PointerEvent& event) {
    switch (type) {
    case PointerEventType::DragStart:
        dragStarted();
        break;
    case PointerEventType::Drag:
        dragged(event);
        break;
    case PointerEventType::DragEnd:
        dragEnded();
        break;
    default:
        break;
    }
}

} // namespace perico
