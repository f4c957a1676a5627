#pragma once

#include "platform/audio/AudioGroup.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// A volume slider of the parents' "Sonido" page: it shows the stored volume of
// its group, stores each change and applies it at once, says the value, plays a
// sample at the new volume, and for the voices shows the warning at 0.
class ControlDeVolumen : public perico::Behaviour {
  public:
    perico::AudioGroup grupo = perico::AudioGroup::Effects;
    perico::Ref<perico::Slider> deslizador;
    perico::Ref<perico::Text> valor;
    perico::Ref<perico::AudioPlayer> muestra;
    // Shown while the volume is 0 (only the voices have one).
    perico::Ref<perico::SceneObject> aviso;

    void awake() override;
    void Cambia(float porcentaje);

  private:
    void Muestra(int porcentaje);
};
