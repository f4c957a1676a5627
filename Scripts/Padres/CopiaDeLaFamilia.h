#pragma once

#include "platform/files/TarArchive.h"

#include <filesystem>
#include <optional>
#include <string>

// The family's copy: the whole data folder (every record, the preferences, the
// recordings) as one file "perico-<date>.perico", and a copy read back. The
// parents' area and perico-store do it through here.
class CopiaDeLaFamilia {
  public:
    // A new copy's file in `carpeta`: "perico-2027-01-04.perico", then "-2", "-3"
    // when one of that day is there already, so no copy is written over.
    static std::filesystem::path ArchivoNuevo(const std::filesystem::path& carpeta);
    // The newest copy in `carpeta` by the name ArchivoNuevo gives, if any.
    static std::optional<std::filesystem::path> UltimaCopia(const std::filesystem::path& carpeta);

    // Throws std::runtime_error or std::filesystem::filesystem_error.
    static void Guarda(const std::filesystem::path& archivo);
    // Reads the copy whole and checks it (throwing perico::ArchiveError, nothing
    // changed), keeps what the data folder holds as a copy of its own in
    // "copias-anteriores" of the data folder, then replaces it. Returns where the
    // kept copy is.
    static std::filesystem::path Recupera(const std::filesystem::path& archivo);

    // What a parent reads when a copy is refused.
    static std::string Motivo(const perico::ArchiveError& error);

    // Larger files are not read: no family's data comes near it.
    static constexpr std::uintmax_t tamanoMaximo = 2ULL << 30;
};
