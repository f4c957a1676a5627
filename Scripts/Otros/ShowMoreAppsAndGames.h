#pragma once

#include "platform/core/Behaviour.h"

// A button that opens the maker's developer page in the app store; it hides while
// no such page is configured.
class ShowMoreAppsAndGames : public perico::Behaviour {
  public:
    void awake() override;
    void LoadMoreAppsAndGames();
};
