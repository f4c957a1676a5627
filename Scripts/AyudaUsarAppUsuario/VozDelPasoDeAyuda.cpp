/*
 * Swaps in the recorded voice at the start if recordings are in use, then on each showing counts
 * the quiet time and speaks once it is long enough.
 */
#include "Scripts/AyudaUsarAppUsuario/VozDelPasoDeAyuda.h"

#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/Otros/TurnoDeVoz.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"

void VozDelPasoDeAyuda::start() {
    auto* voz = sceneObject().getComponent<perico::AudioPlayer>();
    if (voz && VocesGrabadas::UsarGrabaciones())
        VocesGrabadas::Reemplazar(*voz, ClavesGuardado::carpetaOtrosSonidos, nombre);
}

void VozDelPasoDeAyuda::onEnable() {
    dicha_ = false;
    callado_ = 0;
}

void VozDelPasoDeAyuda::update() {
    if (dicha_) return;
    // The quiet must be unbroken: 0.2 s, then a clip, still leaves the full 0.3 s to wait.
    callado_ = TurnoDeVoz::Ocupado() ? 0 : callado_ + deltaTime();
    if (callado_ < silencioPrevio) return;
    auto* voz = sceneObject().getComponent<perico::AudioPlayer>();
    dicha_ = true;
    if (voz) TurnoDeVoz::DiceGuia(*voz);
}
