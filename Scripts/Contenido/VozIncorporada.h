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
    // The file the build made for it in the variant the settings chose:
    // assets/voices/<variant>/<carpeta>/<nombre>.ogg (VozDePerico).
    std::filesystem::path archivo() const;
    // The same in a given variant's folder ("es-ES", "es-419").
    std::filesystem::path archivo(const std::string& variante) const;

    auto operator<=>(const VozIncorporada&) const = default;

  private:
    std::string carpeta_;
    std::string nombre_;
};
