#pragma once

#include "platform/math/Color.h"

#include <string>
#include <utility>
#include <vector>

// The stored percentages of a lesson's tests and the totals the course's progress
// bars show, in one place, so that the menus and the parents' report give the same
// figures.
class ProgresoGuardado {
  public:
    struct Leccion {
        int escuchar = 0;
        int ordenar = 0;
        int escribir = 0; // 0 for a lesson without a Write test
        int total = 0;
        // Syllables said aloud of those Perico listened for; 0 of 0 when it never listened.
        int dichas = 0;
        int escuchadas = 0;
    };
    // A lesson key and whether that lesson has no Write test.
    using LeccionDelPlaneta = std::pair<std::string, bool>;

    // The three tests of a lesson (absent ones read 0) and their total in integer
    // division: over two tests without Write, over three otherwise.
    static Leccion DeLeccion(const std::string& claveLeccion, bool sinEscribir);
    // The lessons' totals, each by its own rule, summed and divided by `divisor`
    // (the scene's); a divisor of 0 gives 0.
    static int DePlaneta(const std::vector<LeccionDelPlaneta>& lecciones, int divisor);
    // The colour of a lesson bar: red up to 30, yellow below 70, green from 70.
    static perico::Color ColorDelPorcentaje(int porcentaje);
};
