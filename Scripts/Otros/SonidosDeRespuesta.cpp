/*
 * The static calls reach the scene's sounds through one class-wide pointer, which holds the
 * instance enabled last.
 */
#include "Scripts/Otros/SonidosDeRespuesta.h"

#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "platform/sound/AudioPlayer.h"

#include <stdexcept>

void SonidosDeRespuesta::Equivocada() {
    if (activo_) activo_->Suena(activo_->error);
}

void SonidosDeRespuesta::Correcta() {
    if (activo_) activo_->Suena(activo_->colocada);
}

void SonidosDeRespuesta::onEnable() {
    activo_ = this;
}

void SonidosDeRespuesta::onDisable() {
    // When another instance has been enabled before this one is disabled, the pointer is already
    // the other's and must stay.
    if (activo_ == this) activo_ = nullptr;
}

void SonidosDeRespuesta::Suena(const std::shared_ptr<const perico::AudioClip>& clip) {
    auto* reproductor = sceneObject().getComponent<perico::AudioPlayer>();
    // A missing player is an error in the scene and throws; a missing clip just stays silent.
    if (!reproductor) throw std::logic_error("'" + sceneObject().name() + "' has no audio player");
    if (!clip) return;
    reproductor->setVolume(mensajesParaMostrarAlCargarEscena::volumenEfectosDeSonidoBotonesYScrolls);
    reproductor->setClip(clip);
    reproductor->play();
}
