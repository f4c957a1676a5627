/*
 * Runs a one-way sequence, one step per frame: gather unbroken quiet seconds, ask once through
 * TurnoDeVoz, then pulse until Tocado ends it for good.
 */
#include "Scripts/Otros/PideTocarAPerico.h"

#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/Otros/TurnoDeVoz.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/sound/AudioPlayer.h"

#include <cmath>
#include <numbers>

void PideTocarAPerico::start() {
    if (VocesGrabadas::UsarGrabaciones())
        VocesGrabadas::Reemplazar(voz, ClavesGuardado::carpetaOtrosSonidos, nombre);
    if (boton) boton->addListener(perico::Ref<PideTocarAPerico>(*this), &PideTocarAPerico::Tocado);
}

bool PideTocarAPerico::Usable() const {
    return boton && boton->enabled() && boton->interactable() && boton->sceneObject().activeInHierarchy();
}

// The wait must be unbroken: with the default 5 seconds, a voice that starts after 4.9 puts
// `quieto_` back to 0.
void PideTocarAPerico::update() {
    if (tocado_) return;
    if (pidiendo_) {
        pulso_ += deltaTime();
        // The scale swings between 0.94 and 1.06; at 0.3 of the 1.2 seconds the sine is 1, which
        // gives 1.06.
        Escala(1 + amplitudPulso * std::sin(2 * std::numbers::pi_v<float> * pulso_ / periodoPulso));
        return;
    }
    // Only quiet time counts: the screen may be explaining itself first.
    quieto_ = Usable() && !TurnoDeVoz::Ocupado() ? quieto_ + deltaTime() : 0;
    if (quieto_ < segundosDeEspera) return;
    // Set before the player is looked up, so without a player or a line the button still pulses.
    pidiendo_ = true;
    auto* reproductor = sceneObject().getComponent<perico::AudioPlayer>();
    if (!reproductor || !voz) return;
    reproductor->setClip(voz);
    TurnoDeVoz::DiceGuia(*reproductor);
}

void PideTocarAPerico::Tocado() {
    tocado_ = true;
    // The touch can come in mid-swing, so the size goes back to 1.
    if (pidiendo_) Escala(1);
}

void PideTocarAPerico::Escala(float escala) const {
    if (pulsa) pulsa->transform().setLocalScale({escala, escala, 1});
}
