#include "Scripts/Padres/DespedidaDelDia.h"

#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Padres/TiempoDeJuego.h"
#include "platform/core/Engine.h"

void DespedidaDelDia::update() {
    if (saliendo_ || TiempoDeJuego::agotadoHoy()) return;
    saliendo_ = true;
    engine().loadScene(std::string(NombresDeEscenas::WELCOME));
}
