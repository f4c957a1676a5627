#pragma once

#include <optional>

// The stored screen fit, read for use. A factor that is not a number or lies
// outside 0..1, or a height difference that is not finite or lies outside 0..462,
// cannot come from a fit (a damaged or hand-edited store): it reads as absent,
// so the fit runs again instead of handing the layout a nonsense scale.
class AjusteGuardadoDePantalla {
  public:
    static std::optional<float> factor();
    static bool diferenciaValida();
};
