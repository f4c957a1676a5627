/*
 * Leaves the goodbye scene by whichever way comes first: each update checks whether the day's time
 * is still spent, and a timed call, set only in a family of several, tries the chooser.
 */
#include "Scripts/Padres/DespedidaDelDia.h"

#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Padres/TiempoDeJuego.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "platform/core/Engine.h"

#include <string>

DespedidaDelDia::DespedidaDelDia() {
    registerCall("AlElegir", &DespedidaDelDia::AlElegir);
}

void DespedidaDelDia::start() {
    if (Familia::Ninos().size() > 1) invoke("AlElegir", hastaElegir);
}

void DespedidaDelDia::update() {
    if (!TiempoDeJuego::agotadoHoy()) Sale(NombresDeEscenas::WELCOME);
}

void DespedidaDelDia::AlElegir() {
    if (TiempoDeJuego::alguienPuedeJugar()) Sale(NombresDeEscenas::QuienJuega);
}

void DespedidaDelDia::Sale(std::string_view escena) {
    // Both ways out can ask for a scene; only the first request counts.
    if (saliendo_) return;
    saliendo_ = true;
    engine().loadScene(std::string(escena));
}
