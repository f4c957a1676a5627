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
    registerCall("activaSiguienteAyudaConRetraso", &ControlDeManosAyudaUsarApp::activaSiguienteAyudaConRetraso);
}

// A second lets the scene settle (the lesson keeps only the chosen test group).
void ControlDeManosAyudaUsarApp::start() { invoke("LateStart", 1); }

int ControlDeManosAyudaUsarApp::contador() const {
    // A damaged or foreign value must not index outside the steps.
    return std::clamp(SaveOpenPlayerData::GetInt(claveGuardaManosAyudaUsadas), 0, pasos());
}

void ControlDeManosAyudaUsarApp::guardaContador(int valor) {
    SaveOpenPlayerData::SetInt(claveGuardaManosAyudaUsadas, valor);
}

void ControlDeManosAyudaUsarApp::LateStart() {
    if (!esEscenaMaMeMiMoMu) {
        if (contador() < pasos()) {
            // Only the welcome tutorial resumes where it stopped.
            if (claveGuardaManosAyudaUsadas != ClavesGuardado::AyudaWelcome.nombre) guardaContador(0);
            desactivaHasta(contador());
            muestra(contador());
            return;
        }
    } else if (verifyCanvasEscucharOrdenarEscribirIsActived &&
               verifyCanvasEscucharOrdenarEscribirIsActived->activeInHierarchy() && contador() < pasos()) {
        guardaContador(0);
        desactivaHasta(0);
        LateActiveHelp();
        return;
    }
    destruye();
}

void ControlDeManosAyudaUsarApp::LateActiveHelp() {
    if (verifyCanvasEscucharOrdenarEscribirIsActived && verifyCanvasEscucharOrdenarEscribirIsActived->activeInHierarchy())
        muestra(contador());
    else
        invoke("LateActiveHelp", 0.1f);
}

void ControlDeManosAyudaUsarApp::update() {
    muestraSiSeVe();
    if (!activarSiguienteManoAyuda) return;
    const int nuevo = contador() + 1;
    guardaContador(nuevo);
    if (pasos() >= nuevo) invoke("activaSiguienteAyudaConRetraso", retrasoNexAyuda);
    activarSiguienteManoAyuda = false;
}

void ControlDeManosAyudaUsarApp::activaSiguienteAyudaConRetraso() {
    const int hecho = contador();
    activa(hecho - 1, false);
    if (hecho >= pasos())
        destruye();
    else
        muestra(hecho);
}

void ControlDeManosAyudaUsarApp::muestraSiSeVe() {
    if (pendiente_ < 0 || cubierta()) return;
    muestraOmitir();
    activa(pendiente_, true);
    pendiente_ = -1;
}

// Buttons kept off around a scene change mean the cover is up, or just lifting.
bool ControlDeManosAyudaUsarApp::cubierta() const {
    return (avisoQueCubre && avisoQueCubre->activeInHierarchy()) || Mensajes::activaEfectoCubrirPantalla ||
           Mensajes::activaOdesactivaInteraccionConBotones == SenalesCompartidas::DesactivarInterraccion;
}

void ControlDeManosAyudaUsarApp::OmitirAyuda() {
    for (const auto& paso : manosAyuda)
        if (paso && paso->activeSelf())
            if (auto* control = paso->getComponent<controlTextosDeAyudaUsarApp>()) control->LiberaPantalla();
    guardaContador(pasos());
    destruye();
}

void ControlDeManosAyudaUsarApp::muestraOmitir() {
    if (buttonOmitirAyuda) buttonOmitirAyuda->setActive(true);
}

void ControlDeManosAyudaUsarApp::desactivaHasta(int hasta) {
    for (int i = 0; i < hasta; ++i)
        activa(i, false);
}

void ControlDeManosAyudaUsarApp::activa(int indice, bool activo) {
    if (indice < 0 || indice >= pasos()) return;
    if (const auto& paso = manosAyuda[static_cast<std::size_t>(indice)]) paso->setActive(activo);
}

void ControlDeManosAyudaUsarApp::destruye() { engine().destroy(sceneObject()); }
