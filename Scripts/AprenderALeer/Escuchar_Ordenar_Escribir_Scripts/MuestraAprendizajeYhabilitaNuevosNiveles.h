#pragma once

#include "platform/animation/Curve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <string>
#include <vector>

namespace perico {
class Image;
}

// Shows stored progress on the course's menus as filling bars. With several
// indicators (Listen, Order, Write, Total) it shows one lesson, coloured by how
// far each test got; with one it shows the average of a planet's lessons. The
// numbers are only shown: no lesson is locked by them.
class MuestraAprendizajeYhabilitaNuevosNiveles : public perico::Behaviour {
  public:
    // Set by scene.
    std::string claveObtieneProgresoLeccion;
    int numeroDePruebasEnElPlaneta = 0;
    std::vector<std::string> clavesLeccionesDelPlaneta;
    // No Write test (the vowels); in planet mode it holds for every lesson listed.
    bool sonVocales = false;
    // Planet mode: the listed lessons that have no Write test, each totalled by
    // its own rule, so that a planet with the vowels among its lessons reaches 100.
    std::vector<std::string> clavesLeccionesSinEscribir;
    std::vector<perico::Ref<perico::SceneObject>> indicadorAprendizajeDeColor;

    int porcentajePlaneta = 0;
    int porcentajeTotal = 0;
    int porcentajeEscribir = 0;
    int porcentajeEscuhar = 0;
    int porcentajeOrdenar = 0;

    perico::Curve animTotal;
    perico::Curve animEscuchar; // the planet bar's curve in planet mode
    perico::Curve animOrdenar;
    perico::Curve AnimEscribir;
    bool animar = false;
    // The animation clock, in curve units (three per second).
    float time = 0;

    void onEnable() override;
    void update() override;

  private:
    enum Indicador { Escuchar = 0, Ordenar = 1, Escribir = 2, Total = 3 };

    bool modoLeccion() const { return indicadorAprendizajeDeColor.size() > 1; }
    // The indicator's image, or none where the scene left it out.
    perico::Image* Barra(std::size_t indice) const;

    void CalculaPorcentajesLeccion(const std::string& claveLeccion, bool sinEscribir);
    void CalculaPorcentajePlaneta();
    void ColoreaIndicadores() const;
    void Colorea(std::size_t indice, int porcentaje) const;
    void PreparaAnimacion();
    void Llena(std::size_t indice, const perico::Curve& curva) const;

    bool mostrado_ = false;
};
