#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace perico {
class Button;
class Random;
struct PointerEvent;
class Transform;
} // namespace perico

// What the Write test's behaviours do alike: the tiles' dark random colours, the
// stored letter case over lists of syllables, clip lengths and per-syllable values.
class AyudasEscribir {
  public:
    AyudasEscribir() = delete;

    // One colour channel, a whole number from 0 to 149.
    static std::uint8_t ComponenteAlAzar(perico::Random& azar);
    static perico::Color ColorDe(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    // "Mayuscula" puts every entry in capitals, "Minuscula" in small letters; any
    // other stored value leaves them.
    static void AplicaCaso(std::vector<std::string>& textos);
    static std::string AplicaCaso(const std::string& texto);
    // 0 for no clip.
    static float Largo(const std::shared_ptr<const perico::AudioClip>& clip);
    // The entry for a syllable, or `siFalta` when the scene gave fewer entries than
    // syllables: a short list must not stop a dictation halfway, buttons held.
    static float ValorDe(const std::vector<float>& valores, std::size_t indice, float siFalta);
    // The number of characters (code points) of a text.
    static std::size_t Caracteres(const std::string& texto);
    // The character at `indice` (a code point), "" past the end.
    static std::string Caracter(const std::string& texto, std::size_t indice);
    // Moves a dragged tile to the pointer's screen position, keeping its depth.
    static void SigueAlPuntero(perico::Transform& ficha, const perico::PointerEvent& evento);
};
