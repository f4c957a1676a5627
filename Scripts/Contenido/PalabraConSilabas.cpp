/*
 * Reads a word with its syllables and accepts it only if their written texts, joined in order,
 * equal the word.
 */
#include "Scripts/Contenido/PalabraConSilabas.h"

#include "Scripts/Contenido/CampoDeContenido.h"

PalabraConSilabas PalabraConSilabas::leer(const CampoDeContenido& campo) {
    campo.admiteSoloCampos({"texto", "silabas"});
    PalabraConSilabas palabra;
    palabra.texto_ = campo.campo("texto").texto();
    auto silabas = campo.campo("silabas");
    std::string deletreo;
    for (const auto& silaba : silabas.elementos()) {
        palabra.silabas_.push_back(SilabaConVoz::leer(silaba));
        deletreo += palabra.silabas_.back().texto();
    }
    // Only the written text counts, not the voice: "pe" and "rro" spell "perro". The failure is
    // reported on the syllables field.
    if (deletreo != palabra.texto_)
        silabas.fallar("las sílabas forman «" + deletreo + "», no «" + palabra.texto_ + "»");
    return palabra;
}
