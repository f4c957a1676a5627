#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace perico {

// When its object comes on, switches another off: a stage that takes the place of
// the one before it, so that nothing of the earlier stage is left to see or touch
// underneath.
class Supersedes : public Component {
  public:
    Ref<SceneObject> earlier;

    void onEnable() override {
        if (SceneObject* stage = earlier.get()) stage->setActive(false);
    }
};

} // namespace perico
