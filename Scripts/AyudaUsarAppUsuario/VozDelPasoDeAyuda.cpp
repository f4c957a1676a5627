/*
 * Chooses the voice for a help step, gives it precedence over the spoken instruction and plays it
 * on the object's own audio player.
 */
#include "Scripts/AyudaUsarAppUsuario/VozDelPasoDeAyuda.h"

#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/SceneObject.h"

void VozDelPasoDeAyuda::start() {
    auto* voz = sceneObject().getComponent<perico::AudioPlayer>();
    if (!voz) return;
    // Comes before play, so the built-in voice is not started first.
    if (VocesGrabadas::UsarGrabaciones()) VocesGrabadas::Reemplazar(*voz, ClavesGuardado::carpetaOtrosSonidos, nombre);
    // The step's voice leads: a screen's instruction waits for it.
    InstruccionHablada::CedeLaPalabraA(*voz);
    voz->play();
}
