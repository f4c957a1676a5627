#pragma once

#include "Scripts/SaveOpenPlayerData/Nino.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The children who share the app, up to six, each with an animal and their own
// values. Child 1 keeps their values where a data folder always kept them (so a
// folder of an older Perico is child 1's as it is); child n > 1 keeps them in
// "ninos/<n>" of the data folder, laid out the same way. The family's values stay
// in the data folder for all. A folder with no list has one child, number 1.
class Familia {
  public:
    static constexpr int maximo = 6;
    // What fits under an animal on every screen.
    static constexpr std::size_t letrasDelNombre = 10;
    struct Animal {
        std::string_view archivo; // the picture's name in Assets/art/ninos
        std::string_view nombre;  // what a parent reads
        std::string_view voz;     // Perico's line for it, in "OtherSounds"
    };
    static constexpr std::string_view pregunta = "¿Quién juega?";
    static const std::array<Animal, maximo>& Animales();

    static std::vector<Nino> Ninos();
    // A child by number ("2") or by name, letter case aside.
    static std::optional<Nino> Busca(std::string_view numeroONombre);
    static int QuienJuega();
    // Child `numero` plays from now on: their values are the store's, and it is remembered.
    static void Juega(int numero);
    // At start-up: the child who played last (or the first, if they are gone).
    static void UsaElGuardado();

    // A new child with the lowest free number; throws std::length_error at six.
    static Nino Agrega(int animal, const std::string& nombre);
    static void Renombra(int numero, const std::string& nombre);
    static void CambiaAnimal(int numero, int animal);
    // Removes a child and every value of theirs; the last child cannot go.
    static void Quita(int numero);
    // Every value of the child removed: they start as a new child.
    static void EmpiezaDeNuevo(int numero);

    static std::filesystem::path Carpeta(int numero);
    // The name, or the animal's when none was typed.
    static std::string NombreDe(const Nino& nino);
    // The first animal that no child has, or the first.
    static int AnimalLibre();

  private:
    static void Guarda(const std::vector<Nino>& ninos);
    static std::string Limpio(const std::string& nombre);
};
