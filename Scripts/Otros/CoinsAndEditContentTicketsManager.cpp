/*
 * Reads two encrypted counters from the store, shows them and sets the buttons that depend on
 * them. Each update method reads the store anew, so the fields only hold the last value read, and
 * a caller that changes the store must call the matching method to refresh the view.
 */
#include "Scripts/Otros/CoinsAndEditContentTicketsManager.h"

#include "Scripts/Otros/EnteroDeTexto.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// An absent or empty value is 0, and so is one that does not parse.
std::int32_t leerContador(const ClaveCifrada& clave) {
    std::string texto = SaveOpenPlayerData::GetDecryptedString(std::string(clave.nombre), "");
    return EnteroDeTexto::LeerContador(texto);
}

} // namespace

// Only the first enabling refreshes, and only the counters whose text is set.
void CoinsAndEditContentTicketsManager::onEnable() {
    if (activado_) return;
    activado_ = true;
    if (textCoins) UpdateCoins();
    if (textEditContentTickets) UpdateTickets();
}

void CoinsAndEditContentTicketsManager::UpdateCoinsAndTickets(const std::string& kind) {
    if (kind == "Coins")
        UpdateCoins();
    else if (kind == "Tickets")
        UpdateTickets();
}

// The two limits leave a gap: with 5 coins neither test holds, and the buttons keep the state they
// had.
void CoinsAndEditContentTicketsManager::UpdateCoins() {
    savedCoins = leerContador(ClavesGuardado::SavedCoins);
    if (textCoins) textCoins->setText(std::to_string(savedCoins));
    if (savedCoins >= monedasParaJuegos && buttonPlayMiniGames) buttonPlayMiniGames->setActive(true);
    if (savedCoins <= 0) haceUsables(buttonsPlayEachGame, false);
}

void CoinsAndEditContentTicketsManager::UpdateTickets() {
    savedEditContentTickets = leerContador(ClavesGuardado::SavedEditContentTickets);
    if (textEditContentTickets) textEditContentTickets->setText(std::to_string(savedEditContentTickets));
    // A count of 0 leaves the editor's buttons as they were.
    if (savedEditContentTickets >= 1) haceUsables(buttonsEditContent, true);
}

void CoinsAndEditContentTicketsManager::haceUsables(const std::vector<perico::Ref<perico::Button>>& botones,
                                                    bool usables) {
    // Empty references in the list are skipped.
    for (const auto& boton : botones)
        if (boton) boton->setInteractable(usables);
}
