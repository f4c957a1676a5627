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
    // The file the build made for it in the variant the settings chose:
    // assets/voices/<variant>/<carpeta>/<nombre>.ogg (VozDePerico), or the other
    // variant's while the chosen one is not there.
    std::filesystem::path archivo() const;
    // The same in a given variant's folder ("es-ES", "es-419").
    std::filesystem::path archivo(const std::string& variante) const;

    // Spelt out rather than defaulted: the web toolchain's std::string has no <=>.
    bool operator==(const VozIncorporada&) const = default;
    bool operator<(const VozIncorporada& other) const {
        return std::tie(carpeta_, nombre_) < std::tie(other.carpeta_, other.nombre_);
    }

  private:
    std::string carpeta_;
    std::string nombre_;
};
