/*
 * Applies the stored letter case and font style to the text on the same object, once, and offers
 * the case change to other code as a static function. The settings are read from the store at each
 * call and not kept, so a new setting reaches later calls, while a text that was already enabled
 * keeps what it got.
 */
#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/SceneObject.h"
#include "platform/text/TextCase.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"

using perico::Text;

namespace {

std::string leerCaso() {
    const auto& clave = ClavesGuardado::MayusculaOminuscula;
    return SaveOpenPlayerData::GetString(std::string(clave.nombre), std::string(clave.ausente));
}

Text::Style estiloGuardado() {
    const auto& clave = ClavesGuardado::FontStyle;
    std::string estilo = SaveOpenPlayerData::GetString(std::string(clave.nombre), std::string(clave.ausente));
    // The names must match exactly: "bold" would fall through to Normal.
    if (estilo == "Bold") return Text::Style::Bold;
    if (estilo == "Italic") return Text::Style::Italic;
    if (estilo == "BoldAndItalic") return Text::Style::BoldItalic;
    return Text::Style::Normal;
}

} // namespace

void cambiaMayusculasMinusculas::onEnable() {
    if (activado_) return;
    activado_ = true;
    Text* texto = sceneObject().getComponent<Text>();
    if (!texto) return;
    texto->setText(AplicaMayusculaOminuscula(texto->text()));
    texto->setStyle(estiloGuardado());
}

std::string cambiaMayusculasMinusculas::AplicaMayusculaOminuscula(const std::string& texto) {
    std::string caso = leerCaso();
    if (caso == Minuscula) return perico::TextCase::lower(texto);
    if (caso == Mayuscula) return perico::TextCase::upper(texto);
    return texto;
}

void cambiaMayusculasMinusculas::GuardaMinusculaSiFalta(std::size_t largoMaximo) {
    // Both "Minuscula" and "Mayuscula" have 9 characters, so a limit of 9 or more would also
    // replace a stored choice of capitals.
    if (perico::Utf8::length(leerCaso()) <= largoMaximo)
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::MayusculaOminuscula.nombre),
                                      std::string(Minuscula));
}
