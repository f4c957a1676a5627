#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"

// On the button beside a planet: opens and closes the panel of the planet's
// lessons, which grows from nothing and shrinks back in a third of a second. The
// button is locked while the panel moves, and the solar system's strip stands
// still while the panel is open.
class MostrasListaDeLeccionesEnCadaPlaneta : public perico::Behaviour {
  public:
    // Set by scene.
    perico::Ref<perico::SceneObject> contenedorListaLeccionesPlaneta;
    // The strip of planets; may be empty.
    perico::Ref<perico::SceneObject> ScrollContenedorPlanetas;

    bool interruptor = false;
    bool animar = false;
    // The animation clock, in curve units (three a second).
    float time = 0;

    void awake() override;
    void update() override;

    void muestraOcultaListaLeccionesEnPlaneta();

  private:
    void TerminaAnimacion();

    perico::Ref<perico::Button> boton_;
    perico::Ref<perico::AudioPlayer> sonido_;
};
