/*
 * Loads the whole course from one folder and answers lookups over it by scene name or by lesson.
 * The planets are kept in the order curso.json lists them, and the lookups walk them in that
 * order. A fault in any file throws out of the load, so no half-filled library is returned.
 */
#include "Scripts/Contenido/BibliotecaDeContenido.h"

#include "Scripts/Contenido/CampoDeContenido.h"
#include "platform/files/AssetFolder.h"

BibliotecaDeContenido BibliotecaDeContenido::cargar(const std::filesystem::path& carpeta) {
    BibliotecaDeContenido biblioteca;
    auto curso = CampoDeContenido::leerArchivo(carpeta / "curso.json");
    curso.admiteSoloCampos({"planetas"});
    for (const auto& archivo : curso.campo("planetas").elementos()) {
        auto nombre = archivo.texto();
        // A name with a folder in it is refused: "sub/a.json" has the filename "a.json", which
        // differs.
        if (std::filesystem::path(nombre).filename() != nombre)
            archivo.fallar("debe ser un archivo de esta misma carpeta");
        biblioteca.planetas_.push_back(Planeta::leer(CampoDeContenido::leerArchivo(carpeta / nombre)));
    }
    biblioteca.tablas_ = TablasDeMultiplicar::leer(CampoDeContenido::leerArchivo(carpeta / "tablas.json"));
    auto abecedario = CampoDeContenido::leerArchivo(carpeta / "abecedario.json");
    abecedario.admiteSoloCampos({"letras"});
    for (const auto& letra : abecedario.campo("letras").elementos())
        biblioteca.letras_.push_back(Letra::leer(letra));
    return biblioteca;
}

BibliotecaDeContenido BibliotecaDeContenido::cargarDeLaApp() {
    return cargar(perico::AssetFolder::source() / "content");
}

const Leccion* BibliotecaDeContenido::leccionDeEscena(const std::string& escena) const {
    for (const auto& planeta : planetas_)
        for (const auto& leccion : planeta.lecciones())
            if (leccion.escena() == escena) return &leccion;
    return nullptr;
}

// Walks the lessons across planet borders, so the first lesson of one planet follows the last of
// the planet before it.
const Leccion* BibliotecaDeContenido::leccionAnterior(const Leccion& leccion) const {
    const Leccion* anterior = nullptr;
    for (const auto& planeta : planetas_)
        for (const auto& otra : planeta.lecciones()) {
            // Matched by address, not by content: a copy of a lesson is not found and gives null,
            // just as the first lesson does.
            if (&otra == &leccion) return anterior;
            anterior = &otra;
        }
    return nullptr;
}

const Planeta* BibliotecaDeContenido::planetaDeEscena(const std::string& escena) const {
    for (const auto& planeta : planetas_) {
        if (planeta.escena() == escena) return &planeta;
        for (const auto& leccion : planeta.lecciones())
            if (leccion.escena() == escena) return &planeta;
    }
    return nullptr;
}
