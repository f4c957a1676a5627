#include "Scripts/Otros/InstruccionHablada.h"

#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/animation/AnimationController.h"
#include "platform/audio/AudioPlayer.h"

#include <stdexcept>

InstruccionHablada::InstruccionHablada() {
    registerCall("Habla", &InstruccionHablada::Habla);
    registerCall("Calla", &InstruccionHablada::Calla);
}

void InstruccionHablada::onEnable() {
    if (preparado_) return;
    preparado_ = true;
    if (VocesGrabadas::UsarGrabaciones())
        VocesGrabadas::Reemplazar(voz, ClavesGuardado::carpetaOtrosSonidos, nombre);
    if (!alAparecer) return;
    if (unaVezPorSesion && !dichasEnLaSesion_.insert(nombre).second) return;
    invoke("Habla", retraso);
}

void InstruccionHablada::Decir() {
    if (PericoHablando()) return;
    Habla();
}

void InstruccionHablada::Habla() {
    if (!voz) throw std::logic_error("the instruction '" + nombre + "' has no voice");
    auto* reproductor = sceneObject().getComponent<perico::AudioPlayer>();
    if (!reproductor) throw std::logic_error("'" + sceneObject().name() + "' has no audio player");
    reproductor->setClip(voz);
    reproductor->play();
    CambiaAnimSpeak(true);
    cancelInvoke("Calla");
    invoke("Calla", voz->length());
}

void InstruccionHablada::Calla() { CambiaAnimSpeak(false); }

void InstruccionHablada::CambiaAnimSpeak(bool hablando) const {
    if (!perico) return;
    // Only the speaking flag: a nod or a shake of the test's own goes on underneath.
    if (auto* animador = perico->getComponent<perico::AnimationController>())
        animador->setBool("AnimSpeak", hablando);
}

bool InstruccionHablada::PericoHablando() const {
    if (auto* reproductor = sceneObject().getComponent<perico::AudioPlayer>(); reproductor && reproductor->isPlaying())
        return true;
    if (!perico) return false;
    auto* animador = perico->getComponent<perico::AnimationController>();
    return animador && animador->getBool("AnimSpeak");
}
