#pragma once

#include <string>

// The dates of the parents' report: today's, and the day a lesson's test was last
// finished, which the lessons note as they store a result.
class FechaDeJuego {
  public:
    // "dd/mm/yyyy" of the platform's local date.
    static std::string Hoy();
    static void AnotaHoy();
    // Empty when the child has not finished a test yet.
    static std::string Ultima();
};
