#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// On a table's entry of "Menu Tablas": a table the parents left out shows its
// padlock in place of its play button.
class CandadoDeTabla : public perico::Behaviour {
  public:
    int tabla = 0;
    perico::Ref<perico::SceneObject> botonJugar;
    perico::Ref<perico::SceneObject> candado;

    void awake() override;
};
