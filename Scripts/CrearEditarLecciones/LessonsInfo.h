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

    // A lesson of the course: its five syllables, and its two words and two
    // sentences when it has a Write test.
    static LessonsInfo DeLeccion(const Leccion& leccion);
    static LessonsInfo DeOtrosSonidos(std::vector<std::string> nombres);
    // Words joined by single spaces, without spaces at either end.
    static std::string ConEspaciosSimples(std::string_view texto);
};
