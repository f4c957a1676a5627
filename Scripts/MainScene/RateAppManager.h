#pragma once

#include "platform/core/Behaviour.h"

// Asks the app store for its review prompt at most once per month number.
class RateAppManager : public perico::Behaviour {
  public:
    void onEnable() override;

  private:
    bool activado_ = false;
};
