/*
 * Reads a syllable in its short form, a plain text that serves as both writing and voice, or in
 * its long form, which names the two apart.
 */
#include "Scripts/Contenido/SilabaConVoz.h"

#include "Scripts/Contenido/CampoDeContenido.h"

SilabaConVoz::SilabaConVoz(std::string texto, std::string voz)
    : texto_(std::move(texto)), voz_(std::move(voz)) {}

namespace {
// Sentences take a space as a word end, so one inside a syllable would blur that boundary.
std::string sinEspacios(const CampoDeContenido& campo) {
    auto texto = campo.texto();
    if (texto.find(' ') != std::string::npos) campo.fallar("una sílaba no lleva espacios");
    return texto;
}
} // namespace

SilabaConVoz SilabaConVoz::leer(const CampoDeContenido& campo) {
    if (campo.esTexto()) {
        auto texto = sinEspacios(campo);
        return SilabaConVoz(texto, texto);
    }
    campo.admiteSoloCampos({"texto", "voz"});
    return SilabaConVoz(sinEspacios(campo.campo("texto")), sinEspacios(campo.campo("voz")));
}
