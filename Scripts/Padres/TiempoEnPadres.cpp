/*
 * Writes the sentence about today's play on the parents' page, once at the start and again after
 * the permission to play on is stored. The text is built from TiempoDeJuego's answers at that
 * moment, so it does not advance while the page stays open.
 */
#include "Scripts/Padres/TiempoEnPadres.h"

#include "Scripts/Padres/TiempoDeJuego.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"

#include <string>
#include <vector>

namespace {

// "Hoy lleva ", or with several children "Hoy, Luis lleva ": the one who plays now.
std::string QuienLleva() {
    const std::vector<Nino> ninos = Familia::Ninos();
    if (ninos.size() > 1)
        for (const Nino& nino : ninos)
            if (nino.numero == Familia::QuienJuega()) return "Hoy, " + Familia::NombreDe(nino) + " lleva ";
    // Also reached in a larger family when the playing number matches none of the children.
    return "Hoy lleva ";
}

} // namespace

void TiempoEnPadres::start() {
    Muestra();
}

void TiempoEnPadres::SigueJugando() {
    TiempoDeJuego::SigueJugandoHoy();
    Muestra();
}

void TiempoEnPadres::Muestra() {
    if (!estado) return;
    // Whole minutes, rounded down: 119 seconds read "1 minuto".
    const int minutos = TiempoDeJuego::SegundosJugadosHoy() / 60;
    std::string texto =
        QuienLleva() + std::to_string(minutos) + (minutos == 1 ? " minuto" : " minutos") + " de juego.";
    const std::vector<Nino> dormidos = TiempoDeJuego::dormidosHoy();
    if (Familia::Ninos().size() > 1 && !dormidos.empty()) {
        texto += " Ya han jugado su tiempo de hoy:";
        for (std::size_t i = 0; i < dormidos.size(); ++i)
            texto += (i == 0 ? " " : ", ") + Familia::NombreDe(dormidos[i]);
        // When no child's time is used up, a larger family goes on to the cases below; the last
        // one means the limit is reached but a parent has lifted it for today.
        texto += ".";
    } else if (TiempoDeJuego::agotadoHoy())
        texto += " Ya ha jugado su tiempo de hoy.";
    else if (TiempoDeJuego::MinutosAlDia() > 0 &&
             TiempoDeJuego::SegundosJugadosHoy() >= TiempoDeJuego::MinutosAlDia() * 60)
        texto += " Hoy puede seguir jugando.";
    estado->setText(texto);
}
