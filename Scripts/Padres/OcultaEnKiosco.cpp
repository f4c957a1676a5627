#include "Scripts/Padres/OcultaEnKiosco.h"

#include "Scripts/Padres/AjustesDePantalla.h"
#include "platform/core/SceneObject.h"

void OcultaEnKiosco::awake() {
    // The stored mode first: this may wake before any other behaviour of the first scene.
    AjustesDePantalla::Aplica();
    if (AjustesDePantalla::EnKiosco()) sceneObject().setActive(false);
}
