/*
 * Looks up a recording by folder and name and swaps it in for a built-in sound. Both forms of
 * Reemplazar() go through Buscar() and touch their target only when a recording came back. They do
 * not read the setting themselves, so the caller asks UsarGrabaciones() first.
 */
#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"

#include "Scripts/CrearEditarLecciones/AudioRecorder.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/text/Utf8.h"

#include <array>
#include <utility>

namespace {

// Character by character, so that bytes that are not UTF-8 pass through untouched.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> acentos{{
    {"á", "a"},
    {"é", "e"},
    {"í", "i"},
    {"ó", "o"},
    {"ú", "u"},
    {"Á", "A"},
    {"É", "E"},
    {"Í", "I"},
    {"Ó", "O"},
    {"Ú", "U"},
}};

// The view returned points into the table or into the argument itself, so it must be used while
// the argument is alive.
std::string_view sinAcento(std::string_view letra) {
    for (const auto& [acentuada, llana] : acentos)
        if (letra == acentuada) return llana;
    return letra;
}

} // namespace

bool VocesGrabadas::UsarGrabaciones() {
    const auto& clave = ClavesGuardado::UseRecordedAudio;
    return SaveOpenPlayerData::GetString(std::string(clave.nombre), std::string(clave.ausente)) == "Yes";
}

std::shared_ptr<const perico::AudioClip> VocesGrabadas::Buscar(std::string_view carpeta,
                                                               std::string_view nombre) {
    return AudioRecorder::GetAudioRecorded(std::string(carpeta) + "/" + std::string(nombre));
}

bool VocesGrabadas::Reemplazar(std::shared_ptr<const perico::AudioClip>& clip, std::string_view carpeta,
                               std::string_view nombre) {
    auto grabacion = Buscar(carpeta, nombre);
    if (!grabacion) return false;
    // Reached only with a recording in hand, so a failed lookup cannot leave the caller with a
    // null clip.
    clip = std::move(grabacion);
    return true;
}

bool VocesGrabadas::Reemplazar(perico::AudioPlayer& reproductor, std::string_view carpeta,
                               std::string_view nombre) {
    auto grabacion = Buscar(carpeta, nombre);
    if (!grabacion) return false;
    reproductor.setClip(std::move(grabacion));
    return true;
}

// "árbol" gives "arbol", while "pingüino" comes back unchanged because ü is not in the table.
std::string VocesGrabadas::QuitarAcentos(std::string_view texto) {
    std::string llano;
    for (const std::string& letra : perico::Utf8::characters(texto))
        llano += sinAcento(letra);
    return llano;
}
