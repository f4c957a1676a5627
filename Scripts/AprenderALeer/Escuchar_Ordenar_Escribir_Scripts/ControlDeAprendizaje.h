#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"

#include <string>
#include <string_view>

// Sits on the finish screen of a test. The finish screen starts inactive, so its
// creation is the moment the test ends: then this stores the test's progress for
// the lesson, adds the test's coins to the balance and clears the mistakes counter.
class ControlDeAprendizaje : public perico::Behaviour {
  public:
    // Mistakes since the last finish screen, raised by the Order and Write tests.
    // Leaving a test without finishing it keeps them for the next one.
    static inline perico::ClassWide<int> mistakesCounter{0};

    // Set by scene.
    std::string claveGuardaProgresoLeccion;
    bool progresoEscuchar = false;
    bool progresoOrdenar = false;
    bool progresoEscribir = false;

    void awake() override;

  private:
    // 100 less 2 a mistake, never below 0.
    static int PuntajeSegunErrores(int errores);
    static int LeerMonedas();
    void GuardarPrueba(std::string_view prueba, int progreso, int monedasGanadas, int& monedas) const;
};
