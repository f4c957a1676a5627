/*
 * A stored yes removes the notice as soon as it is enabled; otherwise it stays until one of the
 * button methods stores the yes or quits.
 */
#include "Scripts/Otros/ShowPoliticasDePrivacidad.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"

namespace {
const std::string claveAceptada(ClavesGuardado::AceptaPoliticaPrivacidad.nombre);
}

void ShowPoliticasDePrivacidad::onEnable() {
    // Enabling can happen again; the stored answer is looked up the first time only.
    if (activado_) return;
    activado_ = true;
    if (SaveOpenPlayerData::GetBool(claveAceptada)) quitaAviso();
}

void ShowPoliticasDePrivacidad::AceptarPoliticaPrivacidad() {
    SaveOpenPlayerData::SetBool(claveAceptada, true);
    quitaAviso();
}

// A parent who closed the app with no word would not know why it never starts.
void ShowPoliticasDePrivacidad::CancelarPoliticaPrivacidad() {
    // The first refusal swaps the text and a second one quits; with no text to explain in, the
    // first quits.
    if (rechazado_ || !textoAviso) return engine().quit();
    rechazado_ = true;
    textoAviso->setText(textoRechazo);
}

void ShowPoliticasDePrivacidad::LinkPoliticaPrivacidad() {
    engine().platform().browser().open(url);
}

void ShowPoliticasDePrivacidad::quitaAviso() {
    if (canvasPoliticaPrivacidad) engine().destroy(*canvasPoliticaPrivacidad);
}
