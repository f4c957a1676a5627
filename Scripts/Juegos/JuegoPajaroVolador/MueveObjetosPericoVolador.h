#pragma once

#include "platform/core/Behaviour.h"

// Scrolls an object of the flying game to the left in the physics steps and
// wraps it around: clouds, obstacle columns, food and the rest of the scenery.
class MueveObjetosPericoVolador : public perico::Behaviour {
  public:
    float velocidadMovimiento = 2;
    float posInicialObjeto = 12;
    bool sonNubes = false;
    bool sonObstaculos = false;
    bool comidaPajaroVolador = false;

    void start() override;
    void fixedUpdate() override;

    // Shows or hides a piece of food: its trigger area, its own picture and the
    // picture of its child.
    static void MuestraComida(perico::SceneObject& comida, bool visible);

  private:
    void colocaNube();
    void colocaObstaculo();
    void colocaComida();
    void tintaObstaculos();
};
