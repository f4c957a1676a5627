/*
 * Gives a lesson entry a random colour and, on a click, prepares everything the next scene reads
 * before it opens. The click fills the class-wide loading message data, stores the lesson's
 * position and notes the scene to return to. The scene itself loads later, through a delayed call.
 */
#include "Scripts/AprenderALeer/BuscadorDeLecciones/CargaScenaElegidaUser.h"

#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "Scripts/Otros/loadLevel.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

using Mensajes = mensajesParaMostrarAlCargarEscena;

namespace {

std::uint8_t componenteAleatoria(perico::Random& azar) {
    // The upper end is excluded, so the result is 60 to 149 and fits in a byte.
    return static_cast<std::uint8_t>(azar.range(60, 150));
}

} // namespace

CargaScenaElegidaUser::CargaScenaElegidaUser() {
    // The name must equal the one given to invoke() in the click handler, or the delayed load
    // finds no method.
    registerCall("CargarEscena", &CargaScenaElegidaUser::CargarEscena);
}

void CargaScenaElegidaUser::awake() {
    boton_ = sceneObject().getComponent<perico::Button>();
    sonido_ = sceneObject().getComponent<perico::AudioPlayer>();
    perico::Random& azar = engine().platform().random();
    // The three components are shared by all entries and overwritten by the next one to wake, so
    // the image takes its colour at once.
    colorR = componenteAleatoria(azar);
    colorG = componenteAleatoria(azar);
    colorB = componenteAleatoria(azar);
    if (auto* imagen = sceneObject().getComponent<perico::Image>())
        imagen->setColor(perico::Color32(colorR, colorG, colorB, 255).toColor());
}

// The button goes off for good: a second click before the scene changes does nothing.
void CargaScenaElegidaUser::cargarEscenaElegidaPorUser() {
    if (boton_) boton_->setEnabled(false);
    if (sonido_) sonido_->play();
    Mensajes::nombreDeNivelACargar = nombreEscenaLeccionACargar;
    Mensajes::activaEfectoCubrirPantalla = true;
    // The load only starts after the delay; the lines below still run first, in this same click.
    invoke("CargarEscena", Mensajes::tiempoParaCargarNivel);
    SaveOpenPlayerData::SetInt(ClaveParaPosicionarLeccioneEnElMenuDelPlaneta,
                               posicionDeLeccioneEnElMenuDelPlaneta);
    // Passes on the name of the key, not the position: the position is the value stored under that
    // key just above.
    MoveNivelesLeccionesDelPlaneta::claveDeLeccionElegida = ClaveParaPosicionarLeccioneEnElMenuDelPlaneta;
    // The planet's back button returns here, where the child chose the lesson.
    loadLevel::ApilaEscena(engine().activeSceneName());
}

void CargaScenaElegidaUser::CargarEscena() {
    engine().loadScene(nombreEscenaLeccionACargar);
}
