#pragma once

#include "Scripts/Padres/TiempoDeJuego.h"

namespace perico {
class Scene;
}
class BibliotecaDeContenido;

// The goodbye of the daily time: Perico says "¡Por hoy ya está! ¡Hasta mañana!"
// and only the parents' gate is left, which leads to "Seguir jugando hoy". The
// start for a child whose time is used up, until the next day.
class PorHoyYaEstaScene {
  public:
    static constexpr const char* name = TiempoDeJuego::escenaDespedida.data();
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
