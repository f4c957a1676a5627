#include "Scripts/Padres/CopiaEnPadres.h"

#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Padres/CopiaDeLaFamilia.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/services/UserFolders.h"

namespace fs = std::filesystem;

namespace {

// A file and its folder as a parent knows them: "perico-2027-01-04.perico", in "Documentos".
std::string Nombrado(const fs::path& archivo) {
    return "«" + archivo.filename().string() + "», en la carpeta " + archivo.parent_path().filename().string();
}

} // namespace

fs::path CopiaEnPadres::Carpeta() { return perico::UserFolders::documents(); }

void CopiaEnPadres::start() {
    if (!mensajeTrasRecargar.empty()) {
        Muestra(mensajeTrasRecargar);
        mensajeTrasRecargar.clear();
        return;
    }
    auto ultima = CopiaDeLaFamilia::UltimaCopia(Carpeta());
    Muestra(ultima ? "Se recuperaría la copia " + Nombrado(*ultima) + "."
                   : "Aún no hay copias en la carpeta " + Carpeta().filename().string() + ".");
}

void CopiaEnPadres::Guardar() {
    fs::path archivo = CopiaDeLaFamilia::ArchivoNuevo(Carpeta());
    try {
        CopiaDeLaFamilia::Guarda(archivo);
        Muestra("Copia guardada: " + Nombrado(archivo) + ".");
    } catch (const std::exception& error) {
        engine().platform().log().error(std::string("the copy was not saved: ") + error.what());
        Muestra("No se pudo guardar la copia en la carpeta " + Carpeta().filename().string() + ".");
    }
}

void CopiaEnPadres::Recuperar() {
    auto ultima = CopiaDeLaFamilia::UltimaCopia(Carpeta());
    if (!ultima) {
        Muestra("No hay ninguna copia «perico-….perico» en la carpeta " + Carpeta().filename().string() + ".");
        return;
    }
    try {
        fs::path apartado = CopiaDeLaFamilia::Recupera(*ultima);
        mensajeTrasRecargar = "Copia recuperada. Lo que había se guardó aparte en «" + apartado.filename().string() +
                              "», en los datos de Perico.";
    } catch (const perico::ArchiveError& error) {
        Muestra(CopiaDeLaFamilia::Motivo(error) + " No se ha cambiado nada.");
        return;
    } catch (const std::exception& error) {
        engine().platform().log().error(std::string("the copy was not restored: ") + error.what());
        Muestra("No se pudo recuperar la copia. Si algo cambió, lo que había está guardado aparte, en "
                "«copias-anteriores» de los datos de Perico.");
        return;
    }
    if (antesDeRecargar) antesDeRecargar();
    engine().loadScene(std::string(NombresDeEscenas::Padres));
}

void CopiaEnPadres::Muestra(const std::string& texto) {
    if (mensaje) mensaje->setText(texto);
}
