#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The format of a PCM WAV file, read chunk by chunk from its header. `problema` is
// empty for a sound file that a player can open, else says what is wrong.
struct WavFile {
    static WavFile leer(const std::filesystem::path& archivo);

    std::string problema;
    int canales = 0;
    int muestrasPorSegundo = 0;
    int bitsPorMuestra = 0;
    std::uint32_t bytesDeDatos = 0;

    double segundos() const;
};
