#pragma once

#include "platform/core/Component.h"

namespace perico {

// Marks the root of a screen-space interface. Canvases draw after the world, in
// rising sorting order, and take touches topmost first.
class Canvas : public Component {
  public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

  private:
    int sortingOrder_ = 0;
};

} // namespace perico
