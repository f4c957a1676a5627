#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"
#include "platform/core/Scene.h"

class BibliotecaDeContenido;

// "PericoGame": the parrot runs to the right over coloured blocks that appear
// ahead of it, jumps from block to block, collects stars and must not fall.
class PericoGameScene {
  public:
    static constexpr const char* name = NombresDeEscenas::PericoGame.data();

    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
