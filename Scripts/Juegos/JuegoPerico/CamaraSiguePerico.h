#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// Keeps the camera over the running parrot: its x follows, y and z stay.
class CamaraSiguePerico : public perico::Behaviour {
  public:
    perico::Ref<perico::SceneObject> perico;

    void update() override;
};
