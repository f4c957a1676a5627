#pragma once

#include "platform/core/Behaviour.h"

// A button that opens the maker's developer page in the app store.
class ShowMoreAppsAndGames : public perico::Behaviour {
  public:
    void LoadMoreAppsAndGames();
};
