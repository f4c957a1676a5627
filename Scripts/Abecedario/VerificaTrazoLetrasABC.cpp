#include "Scripts/Abecedario/VerificaTrazoLetrasABC.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"

bool VerificaTrazoLetrasABC::EsObjetoATrazar(const perico::Collider2D& other) const {
    return other.sceneObject().name() == nombreObjetoATrazar;
}

// A pen that comes back inside is inside from that step on: waiting for the next
// step would wipe the checkpoints it touched on the way in.
void VerificaTrazoLetrasABC::onTriggerEnter2D(perico::Collider2D& other) {
    if (!EsObjetoATrazar(other)) return;
    ++tocando_;
    trazoIncorrecto = false;
}

void VerificaTrazoLetrasABC::onTriggerStay2D(perico::Collider2D& other) {
    if (!EsObjetoATrazar(other)) return;
    trazoIncorrecto = false;
}

void VerificaTrazoLetrasABC::onTriggerExit2D(perico::Collider2D& other) {
    if (!EsObjetoATrazar(other)) return;
    if (tocando_ > 0) --tocando_;
    if (tocando_ == 0) trazoIncorrecto = true;
}
