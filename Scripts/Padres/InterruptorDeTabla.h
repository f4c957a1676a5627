#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// A table's switch on the parents' "Contenido" page: each press asks the table or
// leaves it out, stored at once; a star shows an asked table, a padlock one left out.
class InterruptorDeTabla : public perico::Behaviour {
  public:
    int tabla = 0;
    perico::Ref<perico::SceneObject> estrella;
    perico::Ref<perico::SceneObject> candado;

    void awake() override;
    void Cambia();

  private:
    void Muestra();
};
