#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

// Shows the coin balance and the editing tickets when a menu scene starts, and
// switches on what they pay for: the games button from 10 coins, the lesson
// editor's buttons from one ticket; with no coins every single game is locked.
class CoinsAndEditContentTicketsManager : public perico::Behaviour {
  public:
    static constexpr std::int32_t monedasParaJuegos = 10;

    perico::Ref<perico::Text> textCoins;
    perico::Ref<perico::Text> textEditContentTickets;
    perico::Ref<perico::SceneObject> buttonPlayMiniGames;
    std::vector<perico::Ref<perico::Button>> buttonsPlayEachGame;
    std::vector<perico::Ref<perico::Button>> buttonsEditContent;
    std::int32_t savedCoins = 0;
    std::int32_t savedEditContentTickets = 0;

    void onEnable() override;

    void UpdateCoins();
    void UpdateTickets();
    // `kind` is "Coins" or "Tickets".
    void UpdateCoinsAndTickets(const std::string& kind);

  private:
    static void haceUsables(const std::vector<perico::Ref<perico::Button>>& botones, bool usables);

    bool activado_ = false;
};
