#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"
#include "platform/core/Scene.h"

class BibliotecaDeContenido;

// "PajaroVoladorGame": the parrot flies between columns over green or snowy
// hills under the sky of the hour, eats fruit against hunger, and scores a point
// for each gap it passes.
class PajaroVoladorScene {
  public:
    static constexpr const char* name = NombresDeEscenas::PajaroVoladorGame.data();

    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
