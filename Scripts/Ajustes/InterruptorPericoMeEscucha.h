#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

#include <string>

// The switch of "Perico me escucha" in Ajustes, behind the grown-ups' gate: each
// opening turns listening on or off. Turning it on needs the microphone: where the
// system asks, it is asked as the editor does; where it is refused, the note says
// so and the system's settings are offered, and the setting stays off.
class InterruptorPericoMeEscucha : public perico::Behaviour {
  public:
    static inline const std::string textoEncendido = "Encendido: Perico escucha a tu hijo";
    static inline const std::string textoApagado = "Apagado";
    static inline const std::string textoSinMicrofono =
        "Perico no puede usar el micrófono: permítelo en los ajustes del sistema.";

    perico::Ref<perico::Text> estado;
    perico::Ref<perico::SceneObject> marca;

    void start() override { Muestra(); }
    // What the gate does when it opens.
    void Cambia();

  private:
    void Muestra();
};
