#include "Scripts/Padres/TiempoEnPadres.h"

#include "Scripts/Padres/TiempoDeJuego.h"

#include <string>

void TiempoEnPadres::start() { Muestra(); }

void TiempoEnPadres::SigueJugando() {
    TiempoDeJuego::SigueJugandoHoy();
    Muestra();
}

void TiempoEnPadres::Muestra() {
    if (!estado) return;
    const int minutos = TiempoDeJuego::SegundosJugadosHoy() / 60;
    std::string texto = "Hoy lleva " + std::to_string(minutos) + (minutos == 1 ? " minuto" : " minutos") + " de juego.";
    if (TiempoDeJuego::agotadoHoy())
        texto += " Ya ha jugado su tiempo de hoy.";
    else if (TiempoDeJuego::MinutosAlDia() > 0 && TiempoDeJuego::SegundosJugadosHoy() >= TiempoDeJuego::MinutosAlDia() * 60)
        texto += " Hoy puede seguir jugando.";
    estado->setText(texto);
}
