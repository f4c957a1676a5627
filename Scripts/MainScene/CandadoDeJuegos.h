#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

class CoinsAndEditContentTicketsManager;

// Stands in for the games button while it is locked: a padlock and the coins
// still missing, so that a child sees what the games wait for. It shows itself
// exactly while the games button is hidden.
class CandadoDeJuegos : public perico::Behaviour {
  public:
    // Set by scene.
    perico::Ref<perico::SceneObject> botonJuegos;
    perico::Ref<perico::SceneObject> candado;
    perico::Ref<perico::Text> textoFaltan;
    perico::Ref<CoinsAndEditContentTicketsManager> monedas;

    void update() override;

  private:
    // The coins still needed for the games, never below 0.
    static int Faltan(int monedasGuardadas);
};
