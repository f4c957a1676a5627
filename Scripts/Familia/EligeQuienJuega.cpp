/*
 * Shows each child's card awake or asleep, then speaks the question and the names through a chain
 * of delayed calls. DiceSiguiente plays the name at siguiente_, moves the index on and schedules
 * itself until the cards run out. Elige stands apart from that chain, so a choice can come before
 * the names end.
 */
#include "Scripts/Familia/EligeQuienJuega.h"

#include "Scripts/Otros/CargarAppDespuesDeAnimacionLogo.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/Padres/TiempoDeJuego.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/sound/AudioPlayer.h"

namespace {
// The pause between two names, so that each is heard apart.
constexpr float pausa = 0.4f;
} // namespace

EligeQuienJuega::EligeQuienJuega() {
    registerCall("DiceSiguiente", &EligeQuienJuega::DiceSiguiente);
}

bool EligeQuienJuega::Dormido(const Nino& nino) {
    return duerme ? duerme(nino) : TiempoDeJuego::agotadoHoyPara(nino);
}

void EligeQuienJuega::start() {
    // The cover of the start-up's load lifts as over any screen.
    mensajesParaMostrarAlCargarEscena::desactivaMensajeEscenaCargada = true;
    for (Tarjeta& tarjeta : tarjetas) {
        const bool dormido = Dormido(tarjeta.nino);
        tarjeta.despierto->setActive(!dormido);
        tarjeta.dormido->setActive(dormido);
    }
    siguiente_ = 0;
    Habla(true);
    pregunta->play();
    // A question of 1.2 seconds puts the first name at 1.6; without a clip just the pause is
    // waited.
    invoke("DiceSiguiente", (pregunta->clip() ? pregunta->clip()->length() : 0) + pausa);
}

void EligeQuienJuega::DiceSiguiente() {
    // This last call comes a pause after the final name, and ends the speaking animation.
    if (siguiente_ >= tarjetas.size()) {
        Habla(false);
        return;
    }
    perico::AudioPlayer& nombre = *tarjetas[siguiente_++].nombre;
    nombre.play();
    invoke("DiceSiguiente", (nombre.clip() ? nombre.clip()->length() : 0) + pausa);
}

void EligeQuienJuega::Habla(bool hablando) const {
    if (!perico) return;
    // The member perico hides the namespace in plain use, but a name before :: is looked up only
    // among namespaces and types, so both work here.
    if (auto* controller = perico->getComponentInChildren<perico::AnimationController>())
        controller->setBool("AnimSpeak", hablando);
}

void EligeQuienJuega::Elige(int numero) {
    for (const Tarjeta& tarjeta : tarjetas) {
        // Sleep is asked again instead of trusting the picture set in start, since a child's state
        // can change while the screen is open.
        if (tarjeta.nino.numero != numero || Dormido(tarjeta.nino)) continue;
        Familia::Juega(numero);
        CargarAppDespuesDeAnimacionLogo::GuardaValoresDelNinoSiFaltan();
        mensajesParaMostrarAlCargarEscena::nombreDeNivelACargar = NombresDeEscenas::WELCOME;
        mensajesParaMostrarAlCargarEscena::activaEfectoCubrirPantalla = true;
        engine().loadScene(std::string(NombresDeEscenas::WELCOME));
        return;
    }
}
