/*
 * Saves and restores the family's copy from the parents' page, by one of two routes that
 * handedOver chooses. With a plain folder, Guardar writes there and Recuperar takes the newest
 * copy; otherwise Guardar hands the written file over and Recuperar only opens the picker, whose
 * file update collects later. Both routes end in RecuperaDe, which reloads the scene on success,
 * so its message waits in mensajeTrasRecargar for the next start to show.
 */
#include "Scripts/Padres/CopiaEnPadres.h"

#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Padres/CopiaDeLaFamilia.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// A file and its folder as a parent knows them: "perico-2027-01-04.perico", in "Documentos".
std::string Nombrado(const fs::path& archivo) {
    return "«" + archivo.filename().string() + "», en la carpeta " +
           archivo.parent_path().filename().string();
}

} // namespace

fs::path CopiaEnPadres::Carpeta() {
    return perico::Platform::current().userFiles().folder();
}

perico::UserFiles& CopiaEnPadres::Archivos() {
    return engine().platform().userFiles();
}

void CopiaEnPadres::start() {
    // Picked for a page that has gone since: restored only after a hold on this one.
    if (auto viejo = Archivos().picked()) {
        std::error_code ignorado;
        fs::remove(*viejo, ignorado);
    }
    if (!mensajeTrasRecargar.empty()) {
        Muestra(mensajeTrasRecargar);
        // Cleared once shown, or a later visit would repeat the news of an old restore.
        mensajeTrasRecargar.clear();
        return;
    }
    if (Archivos().handedOver()) {
        Muestra("La copia se descarga; para recuperar una, la eliges entre tus archivos.");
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
        if (!Archivos().handedOver()) {
            Muestra("Copia guardada: " + Nombrado(archivo) + ".");
            return;
        }
        // The file has to exist before it is handed over, so Guarda comes first; if that throws,
        // the handler below reports it and nothing is handed over.
        Archivos().handOver(archivo);
        Muestra("Copia descargada: «" + archivo.filename().string() + "».");
    } catch (const std::exception& error) {
        engine().platform().log().error(std::string("the copy was not saved: ") + error.what());
        Muestra("No se pudo guardar la copia en la carpeta " + Carpeta().filename().string() + ".");
    }
}

void CopiaEnPadres::Recuperar() {
    if (Archivos().handedOver()) {
        // Returns with no file yet: the choice, if one is made, arrives through update.
        Archivos().pick("perico");
        Muestra("Elige el archivo de la copia («perico-….perico»).");
        return;
    }
    auto ultima = CopiaDeLaFamilia::UltimaCopia(Carpeta());
    if (!ultima) {
        Muestra("No hay ninguna copia «perico-….perico» en la carpeta " + Carpeta().filename().string() +
                ".");
        return;
    }
    RecuperaDe(*ultima);
}

// The file the browser's picker brought in, read back as a copy in the folder is.
void CopiaEnPadres::update() {
    auto elegido = Archivos().picked();
    if (!elegido) return;
    RecuperaDe(*elegido);
    std::error_code ignorado;
    // RecuperaDe handles its own failures, so the picked file is removed after a refused copy as
    // well as after a restored one.
    fs::remove(*elegido, ignorado);
}

void CopiaEnPadres::RecuperaDe(const fs::path& archivo) {
    try {
        fs::path apartado = CopiaDeLaFamilia::Recupera(archivo);
        mensajeTrasRecargar = "Copia recuperada. Lo que había se guardó aparte en «" +
                              apartado.filename().string() + "», en los datos de Perico.";
    } catch (const perico::ArchiveError& error) {
        Muestra(CopiaDeLaFamilia::Motivo(error) + " No se ha cambiado nada.");
        return;
    } catch (const std::exception& error) {
        engine().platform().log().error(std::string("the copy was not restored: ") + error.what());
        // A failure here may come from the middle of the restore, so the text cannot promise that
        // nothing changed.
        Muestra("No se pudo recuperar la copia. Si algo cambió, lo que había está guardado aparte, en "
                "«copias-anteriores» de los datos de Perico.");
        return;
    }
    // Reached only on success, as both handlers return; the hook is optional and runs before the
    // scene load is asked for.
    if (antesDeRecargar) antesDeRecargar();
    engine().loadScene(std::string(NombresDeEscenas::Padres));
}

void CopiaEnPadres::Muestra(const std::string& texto) {
    if (mensaje) mensaje->setText(texto);
}
