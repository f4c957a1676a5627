#pragma once

#include "platform/core/Behaviour.h"
#include "platform/physics/ContactHandler.h"

// The zone below and behind the runner: blocks and items that reach it go, and
// the parrot falling into it ends the game.
class DestructorBloques : public perico::Behaviour, public perico::ContactHandler {
  public:
    void onTriggerEnter2D(perico::Collider2D& other) override;
};
