#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"

namespace perico {

// The canvases' order is cached with the engine's structure.
void Canvas::setSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (isAttached()) engine().structureChanged();
}

} // namespace perico
