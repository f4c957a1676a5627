/*
 * On its first enabling the component subscribes CopiaTexto to its object's own button, and each
 * press then appends the text found on the object or its children to the sentence.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/CopiaTextoSilabaAOracionCreada.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void CopiaTextoSilabaAOracionCreada::onEnable() {
    // One subscription lasts for later enablings; a second one would append the text twice per
    // press.
    if (habilitado_) return;
    habilitado_ = true;
    ParteDeEscena::Requerida(sceneObject().getComponent<perico::Button>(), sceneObject(), "button")
        .addListener(perico::Ref<CopiaTextoSilabaAOracionCreada>(*this),
                     &CopiaTextoSilabaAOracionCreada::CopiaTexto);
}

void CopiaTextoSilabaAOracionCreada::CopiaTexto() {
    const auto* propio = sceneObject().getComponentInChildren<perico::Text>(true);
    if (!propio) return;
    perico::Text& oracion = textOracionCreada.require();
    oracion.setText(oracion.text().empty() ? propio->text() : oracion.text() + " " + propio->text());
}
