/*
 * Sets up the results screen and loads the game again after a short wait. awake looks for the
 * button and the sound on its own object, and each may be absent. CargaJuegoConRetraso raises the
 * shared cover flag and leaves the load itself to CargaJuego.
 */
#include "Scripts/Juegos/ControladorInterfazPantallaResultadosJuegos.h"

#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"

using Mensajes = mensajesParaMostrarAlCargarEscena;

ControladorInterfazPantallaResultadosJuegos::ControladorInterfazPantallaResultadosJuegos() {
    // invoke finds the method by this text, so it must match the one in CargaJuegoConRetraso.
    registerCall("CargaJuego", &ControladorInterfazPantallaResultadosJuegos::CargaJuego);
}

void ControladorInterfazPantallaResultadosJuegos::awake() {
    boton_ = sceneObject().getComponent<perico::Button>();
    sonido_ = sceneObject().getComponent<perico::AudioPlayer>();
    if (sonido_) sonido_->setVolume(Mensajes::volumenEfectosDeSonidoBotonesYScrolls);
    Mensajes::desactivaMensajeEscenaCargada = true;
    if (pantallaInterfazResultadosJuego && pantallaInterfazResultadosJuego->activeSelf())
        pantallaInterfazResultadosJuego->setActive(false);
}

void ControladorInterfazPantallaResultadosJuegos::CargaJuegoConRetraso() {
    // Turned off first, so that a second press during the wait does not schedule another load.
    if (boton_) boton_->setEnabled(false);
    if (sonido_) sonido_->play();
    // The target name stays as it was: the overlay's message follows the previous load.
    Mensajes::activaEfectoCubrirPantalla = true;
    invoke("CargaJuego", Mensajes::tiempoParaCargarNivel);
}

void ControladorInterfazPantallaResultadosJuegos::CargaJuego() {
    engine().loadScene(nombreJuegoACargar);
}
