/*
 * Reads a WAV file's header into a WavFile, walking its chunks until the data chunk, whose samples
 * are measured but not loaded. The fmt chunk must come first, since it supplies the format that
 * segundos() later divides by. Any failure returns a fresh WavFile carrying just the problem text,
 * so no half-read format escapes.
 */
#include "tests/content/WavFile.h"

#include <array>
#include <fstream>

namespace {

// WAV numbers are little-endian, so the last byte is taken first: 40 1F in hexadecimal becomes
// 0x1F40, or 8000. The result holds at most 4 bytes.
std::uint32_t numero(const unsigned char* bytes, int ancho) {
    std::uint32_t valor = 0;
    for (int i = ancho - 1; i >= 0; --i)
        valor = (valor << 8) | bytes[i];
    return valor;
}

WavFile conProblema(std::string problema) {
    WavFile wav;
    wav.problema = std::move(problema);
    return wav;
}

} // namespace

WavFile WavFile::leer(const std::filesystem::path& archivo) {
    std::ifstream entrada(archivo, std::ios::binary);
    if (!entrada) return conProblema("no existe");
    std::array<unsigned char, 12> riff{};
    if (!entrada.read(reinterpret_cast<char*>(riff.data()), riff.size()))
        return conProblema("demasiado corto");
    // Bytes 4 to 7 hold the overall size, which is not checked.
    if (std::string(riff.begin(), riff.begin() + 4) != "RIFF" ||
        std::string(riff.begin() + 8, riff.end()) != "WAVE")
        return conProblema("no empieza por RIFF....WAVE");
    WavFile wav;
    bool formato = false;
    std::array<unsigned char, 8> cabecera{};
    while (entrada.read(reinterpret_cast<char*>(cabecera.data()), cabecera.size())) {
        std::string nombre(cabecera.begin(), cabecera.begin() + 4);
        std::uint32_t largo = numero(cabecera.data() + 4, 4);
        if (nombre == "data") {
            wav.bytesDeDatos = largo;
            if (!formato) return conProblema("el bloque data llega antes que fmt");
            auto inicio = static_cast<std::uintmax_t>(entrada.tellg());
            // The stream now stands at the first sample, so start plus length must fit in the
            // file. The sum is made in the wider type to avoid 32-bit wraparound.
            if (inicio + largo > std::filesystem::file_size(archivo))
                return conProblema("los datos están cortados");
            return wav;
        }
        // Chunks are padded to an even length: one of 5 bytes takes up 6, and skipping the pad
        // keeps the next header aligned.
        std::string bloque(largo + (largo & 1), '\0');
        if (!entrada.read(bloque.data(), static_cast<std::streamsize>(bloque.size()))) break;
        if (nombre == "fmt " && largo >= 16) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(bloque.data());
            // Format code 1 is integer PCM.
            if (numero(bytes, 2) != 1) return conProblema("no es PCM entero");
            wav.canales = static_cast<int>(numero(bytes + 2, 2));
            wav.muestrasPorSegundo = static_cast<int>(numero(bytes + 4, 4));
            wav.bitsPorMuestra = static_cast<int>(numero(bytes + 14, 2));
            formato = true;
        }
    }
    return conProblema("no tiene bloque data");
}

double WavFile::segundos() const {
    // One channel at 8000 samples of 16 bits makes 16000 bytes per second, so 32000 bytes last 2.0
    // s. A format left at zero gives 0.0 instead of a division by zero.
    int bytesPorSegundo = canales * muestrasPorSegundo * bitsPorMuestra / 8;
    return bytesPorSegundo > 0 ? static_cast<double>(bytesDeDatos) / bytesPorSegundo : 0.0;
}
