#pragma once

#include <cstddef>
#include <string>

class CampoDeContenido;

// Two tiles of a sentence that show the same text (such as ra) but stand for the two
// sounds of r, the soft one and the strong one. Whichever tile the child picks up
// plays the sound of the next place: `primero` ("r" or "rr") while no more than
// `cambiaTras` syllables are placed, the other sound after that.
class ParejaErre {
  public:
    static ParejaErre leer(const CampoDeContenido& campo);

    // Places of the two tiles in the sentence, the first one first.
    std::size_t primera() const { return primera_; }
    std::size_t segunda() const { return segunda_; }
    const std::string& primero() const { return primero_; }
    int cambiaTras() const { return cambiaTras_; }

  private:
    std::size_t primera_ = 0;
    std::size_t segunda_ = 0;
    std::string primero_;
    int cambiaTras_ = 0;
};
