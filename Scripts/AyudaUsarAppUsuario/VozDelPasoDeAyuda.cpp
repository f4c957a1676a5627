#include "Scripts/AyudaUsarAppUsuario/VozDelPasoDeAyuda.h"

#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/SceneObject.h"

void VozDelPasoDeAyuda::start() {
    auto* voz = sceneObject().getComponent<perico::AudioPlayer>();
    if (!voz) return;
    if (VocesGrabadas::UsarGrabaciones()) VocesGrabadas::Reemplazar(*voz, ClavesGuardado::carpetaOtrosSonidos, nombre);
    voz->play();
}
