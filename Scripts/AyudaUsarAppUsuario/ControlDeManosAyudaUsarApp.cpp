/*
 * Drives a tutorial from one number, the count of steps done, which is also the index of the step
 * to show next. When a step raises the shared flag, update() stores the new count at once and,
 * after a delay, hides the old step and asks for the next. A step to be shown waits in pendiente_
 * until nothing covers the screen. A replay takes the same path on a count of its own.
 */
#include "Scripts/AyudaUsarAppUsuario/ControlDeManosAyudaUsarApp.h"

#include "Scripts/AyudaUsarAppUsuario/controlTextosDeAyudaUsarApp.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"

#include <algorithm>

using Mensajes = mensajesParaMostrarAlCargarEscena;

ControlDeManosAyudaUsarApp::ControlDeManosAyudaUsarApp() {
    registerCall("LateStart", &ControlDeManosAyudaUsarApp::LateStart);
    registerCall("LateActiveHelp", &ControlDeManosAyudaUsarApp::LateActiveHelp);
    registerCall("activaSiguienteAyudaConRetraso",
                 &ControlDeManosAyudaUsarApp::activaSiguienteAyudaConRetraso);
}

// A second lets the scene settle (the lesson keeps only the chosen test group).
void ControlDeManosAyudaUsarApp::start() {
    invoke("LateStart", 1);
}

int ControlDeManosAyudaUsarApp::contador() const {
    // A damaged or foreign value must not index outside the steps.
    if (repaso_) return contadorRepaso_;
    return std::clamp(SaveOpenPlayerData::GetInt(claveGuardaManosAyudaUsadas), 0, pasos());
}

void ControlDeManosAyudaUsarApp::guardaContador(int valor) {
    if (repaso_)
        contadorRepaso_ = valor;
    else
        SaveOpenPlayerData::SetInt(claveGuardaManosAyudaUsadas, valor);
}

// An unfinished tutorial other than the welcome one starts over from 0. With a welcome count of 2,
// steps 0 and 1 are hidden and step 2 shows. A finished one goes straight to termina().
void ControlDeManosAyudaUsarApp::LateStart() {
    if (!esEscenaMaMeMiMoMu) {
        if (contador() < pasos()) {
            // Only the welcome tutorial resumes where it stopped.
            if (claveGuardaManosAyudaUsadas != ClavesGuardado::AyudaWelcome.nombre) guardaContador(0);
            desactivaHasta(contador());
            muestra(contador());
            return;
        }
    } else if (!grupoDeEstaVisita()) {
        // Another test group's tutorial: nothing of it belongs to this visit.
        if (buttonAyudaOtraVez) engine().destroy(*buttonAyudaOtraVez);
        return destruye();
    } else if (contador() < pasos()) {
        guardaContador(0);
        desactivaHasta(0);
        LateActiveHelp();
        return;
    }
    termina();
}

bool ControlDeManosAyudaUsarApp::grupoDeEstaVisita() const {
    return verifyCanvasEscucharOrdenarEscribirIsActived &&
           verifyCanvasEscucharOrdenarEscribirIsActived->activeInHierarchy();
}

// Tries again every tenth of a second until the test's canvas is in view; a cover can still hold
// the step back after that.
void ControlDeManosAyudaUsarApp::LateActiveHelp() {
    if (verifyCanvasEscucharOrdenarEscribirIsActived &&
        verifyCanvasEscucharOrdenarEscribirIsActived->activeInHierarchy())
        muestra(contador());
    else
        invoke("LateActiveHelp", 0.1f);
}

void ControlDeManosAyudaUsarApp::update() {
    // The menu is looked at first, so that muestraSiSeVe() judges the cover by this frame's state.
    VigilaMenuDeOpciones();
    muestraSiSeVe();
    if (!activarSiguienteManoAyuda) return;
    const int nuevo = contador() + 1;
    guardaContador(nuevo);
    // With 3 steps, finishing the last gives 3 and still schedules the call, which is what ends
    // the tutorial; a further request would give 4 and schedule nothing.
    if (pasos() >= nuevo) invoke("activaSiguienteAyudaConRetraso", retrasoNexAyuda);
    activarSiguienteManoAyuda = false;
}

void ControlDeManosAyudaUsarApp::activaSiguienteAyudaConRetraso() {
    const int hecho = contador();
    // The count is one ahead of the step just done: at 2, index 1 hides and index 2 shows.
    activa(hecho - 1, false);
    if (hecho >= pasos())
        termina();
    else
        muestra(hecho);
}

void ControlDeManosAyudaUsarApp::muestraSiSeVe() {
    if (pendiente_ < 0 || cubierta()) return;
    muestraOmitir();
    activa(pendiente_, true);
    pendiente_ = -1;
}

void ControlDeManosAyudaUsarApp::VigilaMenuDeOpciones() {
    const bool abierto = menuDeOpciones && menuDeOpciones->ApareceDesapareceMenuOpciones;
    // Only a change of the menu matters. On opening, the visible step moves to pendiente_, and
    // muestraSiSeVe() brings it back once the menu has closed.
    if (abierto == bajoElMenu_) return;
    bajoElMenu_ = abierto;
    const int actual = contador();
    if (abierto && actual < pasos() && manosAyuda[static_cast<std::size_t>(actual)] &&
        manosAyuda[static_cast<std::size_t>(actual)]->activeSelf()) {
        activa(actual, false);
        if (buttonOmitirAyuda) buttonOmitirAyuda->setActive(false);
        pendiente_ = actual;
    }
}

// Buttons kept off around a scene change mean the cover is up, or just lifting.
bool ControlDeManosAyudaUsarApp::cubierta() const {
    return bajoElMenu_ || (avisoQueCubre && avisoQueCubre->activeInHierarchy()) ||
           Mensajes::activaEfectoCubrirPantalla ||
           Mensajes::activaOdesactivaInteraccionConBotones == SenalesCompartidas::DesactivarInterraccion;
}

void ControlDeManosAyudaUsarApp::OmitirAyuda() {
    for (const auto& paso : manosAyuda)
        if (paso && paso->activeSelf())
            if (auto* control = paso->getComponent<controlTextosDeAyudaUsarApp>()) control->LiberaPantalla();
    // This must come before termina(), which clears repaso_: in a replay the count would otherwise
    // go to the stored one.
    guardaContador(pasos());
    termina();
}

void ControlDeManosAyudaUsarApp::AyudaOtraVez() {
    if (sceneObject().activeSelf()) return;
    // Set before anything reads the count, so that the replay never touches the stored one.
    repaso_ = true;
    contadorRepaso_ = 0;
    sceneObject().setActive(true);
    for (const auto& paso : manosAyuda)
        if (paso)
            if (auto* control = paso->getComponentInChildren<controlTextosDeAyudaUsarApp>(true))
                control->Reinicia();
    desactivaHasta(pasos());
    if (buttonAyudaOtraVez) buttonAyudaOtraVez->setActive(false);
    muestra(0);
}

void ControlDeManosAyudaUsarApp::termina() {
    // Without a "?" button nothing could start the tutorial again, so the object goes for good.
    // Otherwise it is only switched off, which AyudaOtraVez() takes as the sign that it may start.
    if (!buttonAyudaOtraVez) return destruye();
    desactivaHasta(pasos());
    pendiente_ = -1;
    repaso_ = false;
    if (buttonOmitirAyuda) buttonOmitirAyuda->setActive(false);
    sceneObject().setActive(false);
    buttonAyudaOtraVez->setActive(true);
}

void ControlDeManosAyudaUsarApp::muestraOmitir() {
    if (buttonOmitirAyuda) buttonOmitirAyuda->setActive(true);
    if (buttonAyudaOtraVez) buttonAyudaOtraVez->setActive(false);
}

void ControlDeManosAyudaUsarApp::desactivaHasta(int hasta) {
    for (int i = 0; i < hasta; ++i)
        activa(i, false);
}

void ControlDeManosAyudaUsarApp::activa(int indice, bool activo) {
    // Callers may pass an index outside the list, such as -1 when the count is 0.
    if (indice < 0 || indice >= pasos()) return;
    if (const auto& paso = manosAyuda[static_cast<std::size_t>(indice)]) paso->setActive(activo);
}

void ControlDeManosAyudaUsarApp::destruye() {
    engine().destroy(sceneObject());
}
