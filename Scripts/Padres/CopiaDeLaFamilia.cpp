/*
 * Packs the data folder into one dated file and puts such a file back in its place. Guarda builds
 * the copy in memory and then writes it out; Recupera reads and checks a file, picks a name for
 * the set-aside copy, restores, and tells the platform that the folder was replaced. Failures
 * leave as exceptions, and Motivo turns those of the archive kind into a sentence for the parent.
 */
#include "Scripts/Padres/CopiaDeLaFamilia.h"

#include "platform/core/Platform.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/services/DataFolderCopy.h"

#include <cstdio>

namespace fs = std::filesystem;
using perico::ArchiveError;
using perico::ArchiveFault;
using perico::DataFolderCopy;

namespace {

// ArchivoNuevo writes this prefix and UltimaCopia looks for it, so changing it would hide the
// copies already made.
constexpr const char* prefijo = "perico-";

std::string dosCifras(int n) {
    std::string cifras = std::to_string(n);
    if (cifras.size() < 2) cifras.insert(cifras.begin(), '0');
    return cifras;
}

std::string Fecha(const perico::LocalTime& t) {
    return std::to_string(t.year) + "-" + dosCifras(t.month) + "-" + dosCifras(t.day);
}

DataFolderCopy::Stamp SelloDeAhora() {
    perico::LocalTime t = perico::Platform::current().dateTime().now();
    return {PERICO_VERSION,
            Fecha(t) + " " + dosCifras(t.hour) + ":" + dosCifras(t.minute) + ":" + dosCifras(t.second)};
}

const fs::path& CarpetaDeDatos() {
    return perico::Platform::current().dataFolder().path();
}

std::vector<std::uint8_t> Lee(const fs::path& archivo) {
    // The error-code overloads do not throw, so a missing file gets past both tests to the
    // readBytes check, whose message names it.
    std::error_code error;
    if (fs::is_directory(archivo, error))
        throw ArchiveError(ArchiveFault::Foreign, archivo.string() + " is a folder");
    auto tamano = fs::file_size(archivo, error);
    // Measured before reading, so an oversized file is refused without being loaded into memory.
    if (!error && tamano > CopiaDeLaFamilia::tamanoMaximo)
        throw ArchiveError(ArchiveFault::Foreign, archivo.string() + " is too large for a copy");
    auto bytes = perico::FileSystem::readBytes(archivo);
    if (!bytes) throw std::runtime_error("there is no file " + archivo.string());
    return std::move(*bytes);
}

// "antes-de-recuperar-2027-01-04-1730.perico", with a number when one of that minute is there.
fs::path ArchivoApartado() {
    perico::LocalTime t = perico::Platform::current().dateTime().now();
    fs::path carpeta = CarpetaDeDatos() / DataFolderCopy::asideFolder;
    std::string base = "antes-de-recuperar-" + Fecha(t) + "-" + dosCifras(t.hour) + dosCifras(t.minute);
    fs::path archivo = carpeta / (base + DataFolderCopy::extension);
    // Counts up from 2 until a name is free: with the plain name and "-2" taken, the result ends
    // in "-3".
    for (int n = 2; perico::FileSystem::exists(archivo); ++n)
        archivo = carpeta / (base + "-" + std::to_string(n) + DataFolderCopy::extension);
    return archivo;
}

} // namespace

fs::path CopiaDeLaFamilia::ArchivoNuevo(const fs::path& carpeta) {
    std::string base = prefijo + Fecha(perico::Platform::current().dateTime().now());
    fs::path archivo = carpeta / (base + DataFolderCopy::extension);
    for (int n = 2; perico::FileSystem::exists(archivo); ++n)
        archivo = carpeta / (base + "-" + std::to_string(n) + DataFolderCopy::extension);
    return archivo;
}

std::optional<fs::path> CopiaDeLaFamilia::UltimaCopia(const fs::path& carpeta) {
    std::optional<fs::path> ultima;
    fs::file_time_type cuando{};
    for (const fs::path& archivo : perico::FileSystem::list(carpeta)) {
        std::string nombre = archivo.filename().string();
        // Set-aside copies start with "antes-de-recuperar-" and fail this test, so one is not
        // offered as the last copy.
        if (!nombre.starts_with(prefijo) || archivo.extension() != DataFolderCopy::extension) continue;
        std::error_code error;
        auto hora = fs::last_write_time(archivo, error);
        if (error || !perico::FileSystem::isFile(archivo)) continue;
        // The first match is taken whatever its time; on equal times the later one in the list
        // wins.
        if (!ultima || hora >= cuando) ultima = archivo, cuando = hora;
    }
    return ultima;
}

void CopiaDeLaFamilia::Guarda(const fs::path& archivo) {
    std::vector<std::uint8_t> copia = DataFolderCopy::make(CarpetaDeDatos(), SelloDeAhora());
    // A bare file name has no parent path, and then there is no folder to create.
    if (archivo.has_parent_path()) perico::FileSystem::createFolders(archivo.parent_path());
    perico::AtomicFile::write(archivo, std::as_bytes(std::span(copia)));
}

fs::path CopiaDeLaFamilia::Recupera(const fs::path& archivo) {
    DataFolderCopy::Contents copia = DataFolderCopy::check(Lee(archivo));
    fs::path apartado = ArchivoApartado();
    DataFolderCopy::restore(CarpetaDeDatos(), copia, apartado, SelloDeAhora());
    // Comes after restore returns: a throw there skips this line, and the platform is not told of
    // a replacement.
    perico::Platform::current().dataFolderReplaced();
    return apartado;
}

std::string CopiaDeLaFamilia::Motivo(const ArchiveError& error) {
    switch (error.fault) {
    case ArchiveFault::Truncated:
        return "La copia está incompleta: el archivo se cortó al guardarlo o al pasarlo.";
    case ArchiveFault::Damaged:
        return "La copia está dañada: algún dato no es el que se guardó.";
    case ArchiveFault::Unsafe:
        return "La copia tiene archivos que escribirían fuera de los datos de Perico.";
    case ArchiveFault::Newer:
        return "La copia es de un Perico más nuevo: pon al día este Perico para recuperarla.";
    case ArchiveFault::Foreign:
        // Shares the sentence after the switch, which also serves a value not listed here.
        break;
    }
    return "Ese archivo no es una copia de Perico.";
}
