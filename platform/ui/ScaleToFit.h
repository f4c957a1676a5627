#pragma once

#include "platform/core/Component.h"

namespace perico {

// Scales its object alike on both axes so that its rectangle fits inside its
// parent's, never above its own size: a board laid out for the design's height
// shrinks as a whole on a shorter screen, and grows back when the screen does.
class ScaleToFit : public Component {
  public:
    void awake() override { apply(); }
    void lateUpdate() override { apply(); }
    void apply();
};

} // namespace perico
