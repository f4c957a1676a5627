#pragma once

#include <memory>
#include <string>

namespace perico {
class AudioClip;
}
class VozIncorporada;

// The generated sounds and built-in voices, loaded on first use and shared while
// any scene holds them.
class Sounds {
  public:
    using Clip = std::shared_ptr<const perico::AudioClip>;

    static constexpr const char* music = "musica";

    // "boton", "toque", "acierto", "error", "moneda", "musica".
    static Clip effect(const std::string& name);
    static Clip voice(const VozIncorporada& voice);
};
