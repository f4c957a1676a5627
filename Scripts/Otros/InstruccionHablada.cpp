/*
 * Plays an instruction's clip and moves the parrot for as long as it lasts. Two ways lead to
 * Habla: a delayed call after the first enabling, which waits its turn, and Decir, which gives up
 * at once if something is being said. Habla schedules Calla for the clip's end. The class-wide
 * hablando_ points to the instruction speaking, so CedeLaPalabra can stop it without knowing its
 * object.
 */
#include "Scripts/Otros/InstruccionHablada.h"

#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/Otros/TurnoDeVoz.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/animation/AnimationController.h"
#include "platform/sound/AudioPlayer.h"

#include <stdexcept>

InstruccionHablada::InstruccionHablada() {
    registerCall("HablaAlAparecer", &InstruccionHablada::HablaAlAparecer);
    registerCall("Calla", &InstruccionHablada::Calla);
}

void InstruccionHablada::onEnable() {
    // An object can be enabled many times, but its voice is replaced and its first saying
    // scheduled just once.
    if (preparado_) return;
    preparado_ = true;
    if (VocesGrabadas::UsarGrabaciones())
        VocesGrabadas::Reemplazar(voz, ClavesGuardado::carpetaOtrosSonidos, nombre);
    if (!alAparecer) return;
    if (unaVezPorSesion && dichasEnLaSesion_.count(nombre)) return;
    invoke("HablaAlAparecer", retraso);
}

// After whatever is being said.
void InstruccionHablada::HablaAlAparecer() {
    if (TurnoDeVoz::EsperaSuTurno(*this, "HablaAlAparecer")) return;
    if (unaVezPorSesion) dichasEnLaSesion_.insert(nombre);
    Habla();
}

void InstruccionHablada::Decir() {
    if (PericoHablando() || !CabeAntesDeLaProximaVoz()) return;
    Habla();
}

void InstruccionHablada::CedeLaPalabra() {
    TurnoDeVoz::CallaGuias();
    InstruccionHablada* instruccion = hablando_.get();
    if (!instruccion) return;
    instruccion->Reproductor().stop();
    // The pending call is dropped before Calla is run by hand; left waiting, it would end a later
    // saying too early.
    instruccion->cancelInvoke("Calla");
    instruccion->Calla();
}

void InstruccionHablada::Habla() {
    if (!voz) throw std::logic_error("the instruction '" + nombre + "' has no voice");
    perico::AudioPlayer& reproductor = Reproductor();
    reproductor.setClip(voz);
    TurnoDeVoz::DiceGuia(reproductor);
    CambiaAnimSpeak(true);
    hablando_ = this;
    cancelInvoke("Calla");
    invoke("Calla", voz->length());
}

void InstruccionHablada::Calla() {
    CambiaAnimSpeak(false);
    // Cleared only if it is still this one, so an instruction ending late does not erase another
    // that has begun since.
    if (hablando_ == this) hablando_ = nullptr;
}

void InstruccionHablada::CambiaAnimSpeak(bool hablando) const {
    if (!perico) return;
    // Only the speaking flag: a nod or a shake of the test's own goes on underneath.
    if (auto* animador = perico->getComponent<perico::AnimationController>())
        animador->setBool("AnimSpeak", hablando);
}

bool InstruccionHablada::CabeAntesDeLaProximaVoz() const {
    // A 3 s clip fits in 3 s of quiet but not in 2.5 s. With a limit set and no voice the answer
    // is no, so Decir stops before Habla would throw.
    return !silencioPorDelante || (voz && voz->length() <= silencioPorDelante());
}

perico::AudioPlayer& InstruccionHablada::Reproductor() const {
    auto* reproductor = sceneObject().getComponent<perico::AudioPlayer>();
    if (!reproductor) throw std::logic_error("'" + sceneObject().name() + "' has no audio player");
    return *reproductor;
}

bool InstruccionHablada::PericoHablando() const {
    if (Reproductor().isPlaying() || TurnoDeVoz::Ocupado()) return true;
    if (!perico) return false;
    auto* animador = perico->getComponent<perico::AnimationController>();
    return animador && animador->getBool("AnimSpeak");
}
