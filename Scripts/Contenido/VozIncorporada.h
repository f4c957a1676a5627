#pragma once

#include <filesystem>
#include <string>
#include <tuple>

// A built-in voice, named as a parent's recording of the same item is named: a folder
// ("Syllables", "Words", "Sentences" or "OtherSounds") and the item as written.
class VozIncorporada {
  public:
    VozIncorporada(std::string carpeta, std::string nombre);

    const std::string& carpeta() const { return carpeta_; }
    const std::string& nombre() const { return nombre_; }
    // The WAV file the build made for it: assets/voices/<carpeta>/<nombre>.wav.
    std::filesystem::path archivo() const;

    // Spelt out rather than defaulted: the web toolchain's std::string has no <=>.
    bool operator==(const VozIncorporada&) const = default;
    bool operator<(const VozIncorporada& other) const {
        return std::tie(carpeta_, nombre_) < std::tie(other.carpeta_, other.nombre_);
    }

  private:
    std::string carpeta_;
    std::string nombre_;
};
