#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

class BibliotecaDeContenido;

// Fills the parents' "Progreso" pages from the store when they open, with the
// very figures `perico-store report` prints (ProgressReport, one rule): the
// counters, each planet's bar and each lesson's tests and total. They show one
// child's, the one who plays at first; in a family of several, a touch on the
// child's button shows the next child's.
class MuestraProgreso : public perico::Behaviour {
  public:
    // A bar and its figure; a lesson without a Write test has no fill for it.
    struct Barra {
        perico::Ref<perico::Image> relleno;
        perico::Ref<perico::Text> valor;
    };

    const BibliotecaDeContenido* curso = nullptr;
    // One per figure of the report, in its order.
    std::vector<perico::Ref<perico::Text>> cifras;
    // One per planet, in the course's order.
    std::vector<Barra> planetas;
    // Four per lesson (Escuchar, Ordenar, Escribir, Total), planet after planet.
    std::vector<Barra> lecciones;
    // The day a test was last finished.
    perico::Ref<perico::Text> ultimoJuego;
    // The button that names the child shown, with their animal; hidden for one child.
    perico::Ref<perico::SceneObject> botonNino;
    perico::Ref<perico::Text> nombreNino;
    perico::Ref<perico::Image> animalNino;

    void start() override;
    // The action of the child's button.
    void OtroNino();

  private:
    void MuestraNino();
    static void Muestra(Barra& barra, int porcentaje);

    int nino_ = 1;
};
