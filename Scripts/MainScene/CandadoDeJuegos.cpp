/*
 * Matches the padlock to the games button's state each frame and, while locked, shows the coins
 * still missing. An unset button counts as locked; texts and states are written only when they
 * differ.
 */
#include "Scripts/MainScene/CandadoDeJuegos.h"

#include "Scripts/Otros/CoinsAndEditContentTicketsManager.h"

#include <algorithm>
#include <string>

void CandadoDeJuegos::update() {
    const bool bloqueado = !botonJuegos || !botonJuegos->activeSelf();
    if (candado && candado->activeSelf() != bloqueado) candado->setActive(bloqueado);
    if (!bloqueado || !textoFaltan || !monedas) return;
    const std::string faltan = std::to_string(Faltan(monedas->savedCoins));
    if (textoFaltan->text() != faltan) textoFaltan->setText(faltan);
}

int CandadoDeJuegos::Faltan(int monedasGuardadas) {
    return std::max(0, CoinsAndEditContentTicketsManager::monedasParaJuegos - monedasGuardadas);
}
