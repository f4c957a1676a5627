#pragma once

#include <compare>
#include <filesystem>
#include <string>

// A built-in voice, named as a parent's recording of the same item is named: a folder
// ("Syllables", "Words", "Sentences" or "OtherSounds") and the item as written.
class VozIncorporada {
  public:
    VozIncorporada(std::string carpeta, std::string nombre);

    const std::string& carpeta() const { return carpeta_; }
    const std::string& nombre() const { return nombre_; }
    // The WAV file the build made for it: assets/voices/<carpeta>/<nombre>.wav.
    std::filesystem::path archivo() const;

    auto operator<=>(const VozIncorporada&) const = default;

  private:
    std::string carpeta_;
    std::string nombre_;
};
