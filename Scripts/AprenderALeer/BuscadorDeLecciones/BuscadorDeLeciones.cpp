/*
 * A click flips the panel's flag and passes it to the panel's animation, while contacts with list
 * entries write the initial of the touching entry into the indicator.
 */
#include "Scripts/AprenderALeer/BuscadorDeLecciones/BuscadorDeLeciones.h"

#include "platform/animation/AnimationController.h"
#include "platform/physics/Collider2D.h"
#include "platform/text/TextCase.h"
#include "platform/text/Utf8.h"

void BuscadorDeLeciones::awake() {
    sonido_ = sceneObject().getComponent<perico::AudioPlayer>();
}

void BuscadorDeLeciones::activaCanvasBuscadorlecciones() {
    if (sonido_) sonido_->play();
    // Flipped before it is handed on, so the first click sends true and the second false.
    activaDesactivaBuscadorLecciones = !activaDesactivaBuscadorLecciones;
    auto* animaciones =
        canvasContenedorAnimsBuscadorLecciones.require().getComponent<perico::AnimationController>();
    if (animaciones) animaciones->setBool(flagApareceBuscador, activaDesactivaBuscadorLecciones);
}

void BuscadorDeLeciones::onTriggerEnter2D(perico::Collider2D& other) {
    MuestraLetraInicial(other);
}

// An entry that leaves shows its letter too, so the indicator follows the last entry to cross an
// edge, in either scroll direction.
void BuscadorDeLeciones::onTriggerExit2D(perico::Collider2D& other) {
    MuestraLetraInicial(other);
}

// The letter is a whole character, so "ñandú" shows "Ñ".
void BuscadorDeLeciones::MuestraLetraInicial(const perico::Collider2D& other) {
    if (activadorBuscadorLecciones) return;
    const auto* texto = other.sceneObject().getComponentInChildren<perico::Text>();
    // An entry with no text leaves the previous letter standing.
    if (!texto || texto->text().empty()) return;
    const std::string inicial = perico::Utf8::substring(texto->text(), 0, 1);
    indicadorLetraInicialLeccionesEnScroll.require().setText(perico::TextCase::upper(inicial));
}
