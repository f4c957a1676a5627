/*
 * A press works in two halves. At once it blocks the button, asks the overlay for its cover,
 * settles the target scene and updates the back stack; after the shared delay `CargaScene` does
 * the charging, the resets and the load. The back stack is a stored array of scene names whose
 * last element is the top, so it outlives both the scene and the app.
 */
#include "Scripts/Otros/loadLevel.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/ArrastraSilabasParaFormarPalabra.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/DragAndDropSilabas.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/EnteroDeTexto.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/text/EscapedText.h"
#include "platform/ui/Button.h"

using Mensajes = mensajesParaMostrarAlCargarEscena;

namespace {

const std::string& clavePila() {
    static const std::string clave(ClavesGuardado::NameNivelGuardado.nombre);
    return clave;
}

perico::StringArray leerPila() {
    return SaveOpenPlayerData::GetStringArray(clavePila(), ClavesGuardado::NameNivelGuardado.ausente);
}

} // namespace

loadLevel::loadLevel() {
    registerCall("CargaScene", &loadLevel::CargaScene);
    registerCall("CierraAplicacion", &loadLevel::CierraAplicacion);
}

void loadLevel::awake() {
    boton_ = sceneObject().getComponent<perico::Button>();
    sonido_ = sceneObject().getComponent<perico::AudioPlayer>();
    if (sonido_) sonido_->setVolume(Mensajes::volumenEfectosDeSonidoBotonesYScrolls);
    Mensajes::desactivaMensajeEscenaCargada = true;
    // A button that starts out not interactable is left alone by `lateUpdate`, so the order that
    // frees the others cannot switch it on.
    noInteractionInAllButtons = boton_ && boton_->interactable();
    // The welcome scene is the bottom of the back stack.
    if (engine().activeSceneName() == NombresDeEscenas::WELCOME && objectName() == "ButtonAprenderAleer")
        SaveOpenPlayerData::SetStringArray(clavePila(), {});
}

void loadLevel::lateUpdate() {
    if (!noInteractionInAllButtons || !boton_) return;
    // The order changes `enabled`, while a press clears `interactable`; giving the buttons back
    // therefore does not revive one already pressed.
    if (std::optional<bool> usable = SenalesCompartidas::usableSegunOrden()) boton_->setEnabled(*usable);
}

void loadLevel::cargarNivelDesdeBotonCanvas() {
    if (boton_) boton_->setInteractable(false);
    if (sonido_) sonido_->play();
    Mensajes::activaEfectoCubrirPantalla = true;
    // `CargaScene` reads `level` when the delay is over, so it loads the scene that the pop below
    // may put there.
    invoke("CargaScene", Mensajes::tiempoParaCargarNivel);
    if (regresarScenaDondeEntro) regresaAEscenaAnterior();
    if (guardaScenaDesdeDondeEntro) guardaEscenaActual();
    // Comes after the pop, which can replace `level`: the overlay picks its message by this name.
    Mensajes::nombreDeNivelACargar = level;
}

void loadLevel::regresaAEscenaAnterior() {
    perico::StringArray guardada = leerPila();
    // The stored names go on top of those already in `savedPaths`. From an empty list, a stored
    // WELCOME, SistemaSolar makes SistemaSolar the target and leaves WELCOME stored.
    savedPaths.insert(savedPaths.end(), guardada.begin(), guardada.end());
    // With nothing to go back to, the button's own scene is the way back.
    if (!savedPaths.empty()) {
        // A null entry becomes an empty name, which `destinoConocido` checks like any other.
        level = savedPaths.back().value_or("");
        savedPaths.pop_back();
    }
    SaveOpenPlayerData::SetStringArray(clavePila(), savedPaths);
}

void loadLevel::guardaEscenaActual() {
    perico::StringArray guardada = leerPila();
    savedPaths.insert(savedPaths.end(), guardada.begin(), guardada.end());
    savedPaths.push_back(engine().activeSceneName());
    SaveOpenPlayerData::SetStringArray(clavePila(), savedPaths);
}

void loadLevel::ApilaEscena(const std::string& escena) {
    perico::StringArray pila = leerPila();
    pila.push_back(escena);
    SaveOpenPlayerData::SetStringArray(clavePila(), pila);
}

void loadLevel::CargaScene() {
    // Coins are taken when the load runs, not at the press.
    if (soloParaBotonJuegos) cobraJuegos();
    reiniciaContadoresDeLeccion();
    if (SoloParaJuegosSilabas)
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::ObjetosPruebasAprenderLeer.nombre),
                                      camaraDeJuegoAactivar);
    // This state is class-wide and survives the load; without the reset the next scene would begin
    // with the last menu's pause state.
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = SenalesCompartidas::Null;
    engine().loadScene(destinoConocido());
}

std::string loadLevel::destinoConocido() const {
    // A damaged back stack (a null or a scene this version lacks) must not strand the
    // child under the cover: the welcome screen is always there.
    if (engine().sceneLoader().contains(level)) return level;
    engine().platform().log().warning("no scene is named \"" + perico::EscapedText::of(level) +
                                      "\": loading \"" + std::string(NombresDeEscenas::WELCOME) +
                                      "\" instead");
    return std::string(NombresDeEscenas::WELCOME);
}

void loadLevel::cobraJuegos() {
    // The balance is not checked here: the games button is only shown from 10 coins.
    std::string clave(ClavesGuardado::SavedCoins.nombre);
    std::int64_t monedas = EnteroDeTexto::LeerContador(SaveOpenPlayerData::GetDecryptedString(clave, "0"));
    // With 25 coins stored, 15 are written back, encrypted as they were read.
    SaveOpenPlayerData::SetEncryptedString(clave, std::to_string(monedas - precioJuegos));
}

void loadLevel::CloseAppWindowsPC() {
    if (boton_) boton_->setEnabled(false);
    if (sonido_) sonido_->play();
    // The overlay knows by this name that the app is closing and shows the goodbye instead of a
    // loading message.
    Mensajes::nombreDeNivelACargar = NombresDeEscenas::CloseAppWindowsPC;
    Mensajes::activaEfectoCubrirPantalla = true;
    invoke("CierraAplicacion", 1.0f);
}

void loadLevel::CierraAplicacion() {
    reiniciaContadoresDeLeccion();
    engine().quit();
}

// Both counters belong to their classes, so a scene change does not clear them; each way out
// through this class does it here.
void loadLevel::reiniciaContadoresDeLeccion() {
    ArrastraSilabasParaFormarPalabra::ActivadorNextsSilabas = 0;
    DragAndDropSilabas::CuentaSilabasColocadasAprende = 0;
}
