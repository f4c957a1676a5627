#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Leccion;

// The texts of one lesson of the editor, which are also the names its recordings
// are stored under: a syllable as its card shows it, a word as written, a sentence
// with one space between words; or, for a lesson of instructions, the names of
// other sounds. A list the lesson does not have is none.
class LessonsInfo {
  public:
    std::optional<std::vector<std::string>> silabas;
    std::optional<std::vector<std::string>> palabras;
    std::optional<std::vector<std::string>> oraciones;
    std::optional<std::vector<std::string>> otherSounds;
    // Syllables that no lesson has among its five but its tests say (the Listen
    // and Order cards, the Write test's tiles), up to nine, in the nine boxes of
    // the other sounds.
    std::optional<std::vector<std::string>> silabasSueltas;

    // A lesson of the course: its five syllables, and its two words and two
    // sentences when it has a Write test.
    static LessonsInfo DeLeccion(const Leccion& leccion);
    static LessonsInfo DeOtrosSonidos(std::vector<std::string> nombres);
    static LessonsInfo DeSilabasSueltas(std::vector<std::string> silabas);
    // Every syllable recording a lesson's tests look up, each once: the five, the
    // Listen and Order cards, and the Write test's tiles as their voices are named
    // (the tile's text without accents).
    static std::vector<std::string> SilabasQueDice(const Leccion& leccion);
    // Words joined by single spaces, without spaces at either end.
    static std::string ConEspaciosSimples(std::string_view texto);
};
