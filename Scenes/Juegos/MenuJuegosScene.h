#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"
#include "platform/core/Scene.h"

class BibliotecaDeContenido;

// "MenuJuegos": a card per game, each loading its game directly (the visit was
// paid for at the games button), the coin balance and the way back home.
class MenuJuegosScene {
  public:
    static constexpr const char* name = NombresDeEscenas::MenuJuegos.data();

    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
