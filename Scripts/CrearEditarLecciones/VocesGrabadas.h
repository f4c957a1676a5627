#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/sound/AudioPlayer.h"

#include <memory>
#include <string>
#include <string_view>

// The recorded voice lookup that every activity's CustomAudioCreatedByUser applies
// to its own sounds: when the setting is on, a built-in clip gives way to the
// parent's recording of the same name (folder + "/" + name) when there is one.
//
//     if (!VocesGrabadas::UsarGrabaciones()) return;
//     syllableFolder = ClavesGuardado::carpetaSilabas;
//     VocesGrabadas::Reemplazar(*reproductor, syllableFolder, texto);
//
// Names match without regard to letter case (the store's path rule lowercases).
class VocesGrabadas {
  public:
    VocesGrabadas() = delete;

    // True only when the stored "UseRecordedAudio" is exactly "Yes".
    static bool UsarGrabaciones();
    // The recording, or none when it has no file or its file does not decode.
    static std::shared_ptr<const perico::AudioClip> Buscar(std::string_view carpeta, std::string_view nombre);
    // Puts the recording in the clip's place when there is one, and says whether it did;
    // otherwise the built-in clip stays.
    static bool Reemplazar(std::shared_ptr<const perico::AudioClip>& clip, std::string_view carpeta,
                           std::string_view nombre);
    static bool Reemplazar(perico::AudioPlayer& reproductor, std::string_view carpeta,
                           std::string_view nombre);
    // The name of a syllable with its accents removed: each of "áéíóúÁÉÍÓÚ" becomes the
    // letter at the same place in "aeiouAEIOU"; every other character (ü, ñ) stays.
    static std::string QuitarAcentos(std::string_view texto);
};
