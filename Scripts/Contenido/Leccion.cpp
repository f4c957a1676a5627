/*
 * Builds a lesson from its content field and derives the Order test's button row from it. Plain
 * fields are copied first, then the Write flag is settled, and only then are words and sentences
 * read, since the flag decides whether they are required or forbidden.
 */
#include "Scripts/Contenido/Leccion.h"

#include "Scripts/Contenido/CampoDeContenido.h"

Leccion Leccion::leer(const CampoDeContenido& campo) {
    campo.admiteSoloCampos({"titulo", "clave", "escena", "silabas", "escuchar", "ordenar", "sinEscribir",
                            "palabras", "oraciones"});
    Leccion leccion;
    leccion.titulo_ = campo.campo("titulo").texto();
    leccion.clave_ = campo.campo("clave").texto();
    leccion.escena_ = campo.campo("escena").texto();
    leccion.silabas_ = campo.campo("silabas").textos();
    leccion.escuchar_ = campo.campo("escuchar").textos();
    auto ordenar = campo.campo("ordenar");
    ordenar.admiteSoloCampos({"tarjetas", "casillas"});
    leccion.tarjetasOrdenar_ = ordenar.campo("tarjetas").textos();
    leccion.casillasOrdenar_ = ordenar.campo("casillas").textos();
    if (auto sinEscribir = campo.campoOpcional("sinEscribir"))
        leccion.tieneEscribir_ = !sinEscribir->booleano();
    // Must follow the line that sets tieneEscribir_: leerEscribir branches on it.
    leccion.leerEscribir(campo);
    return leccion;
}

void Leccion::leerEscribir(const CampoDeContenido& campo) {
    auto palabras = campo.campoOpcional("palabras");
    auto oraciones = campo.campoOpcional("oraciones");
    // Without a Write test both fields must be absent; palabras is the one reported when both are
    // there.
    if (!tieneEscribir_) {
        if (palabras || oraciones)
            (palabras ? *palabras : *oraciones).fallar("una lección sin Escribir no lleva este campo");
        return;
    }
    // Asked for again through campo(), not campoOpcional(), because with a Write test both fields
    // are mandatory.
    for (const auto& palabra : campo.campo("palabras").elementos())
        palabras_.push_back(PalabraConSilabas::leer(palabra));
    for (const auto& oracion : campo.campo("oraciones").elementos())
        oraciones_.push_back(OracionConSilabas::leer(oracion));
}

std::vector<std::string> Leccion::botonesTocar() const {
    std::vector<std::string> botones;
    // k = 0..4 takes syllables 0..4 and k = 5..9 takes 4..0, so buttons 4 and 5 match. at() throws
    // std::out_of_range with fewer than five syllables.
    for (std::size_t k = 0; k < 10; ++k)
        botones.push_back(silabas_.at(k < 5 ? k : 9 - k));
    return botones;
}
