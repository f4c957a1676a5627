/*
 * Works out stored percentages once, on the first enable, and then animates them into the fill of
 * the bars. onEnable picks lesson or planet mode by the number of indicators, computes the
 * figures, and only then builds the curves, which take their end values from them. update advances
 * the shared clock, and Llena writes each curve's value into its bar. Bars are found by their
 * position in indicadorAprendizajeDeColor, and one the scene lacks is skipped.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/MuestraAprendizajeYhabilitaNuevosNiveles.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ProgresoGuardado.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace {

// Bars fill from empty to the percentage as a fraction.
perico::Curve Relleno(float desde, float hasta, int porcentaje) {
    // Dividing by 100.0f keeps the fraction: 40 ends at 0.4, where an integer division would give
    // 0.
    return perico::Curve::easeInOut(desde, 0, hasta, porcentaje / 100.0f);
}

} // namespace

void MuestraAprendizajeYhabilitaNuevosNiveles::onEnable() {
    // Later enables return here, so the figures are neither read again nor animated again.
    if (mostrado_) return;
    mostrado_ = true;
    if (modoLeccion()) {
        CalculaPorcentajesLeccion(claveObtieneProgresoLeccion, sonVocales);
        ColoreaIndicadores();
    } else {
        CalculaPorcentajePlaneta();
    }
    PreparaAnimacion();
}

void MuestraAprendizajeYhabilitaNuevosNiveles::update() {
    if (!animar) return;
    time += 3 * deltaTime();
    Llena(Escuchar, animEscuchar);
    if (!modoLeccion()) return;
    Llena(Ordenar, animOrdenar);
    if (!sonVocales) Llena(Escribir, AnimEscribir);
    Llena(Total, animTotal);
}

perico::Image* MuestraAprendizajeYhabilitaNuevosNiveles::Barra(std::size_t indice) const {
    // Total stays at position 3 even for the vowels, so their list still needs an entry at
    // position 2, which may be empty.
    if (indice >= indicadorAprendizajeDeColor.size()) return nullptr;
    perico::SceneObject* objeto = indicadorAprendizajeDeColor[indice].get();
    return objeto ? objeto->getComponent<perico::Image>() : nullptr;
}

void MuestraAprendizajeYhabilitaNuevosNiveles::CalculaPorcentajesLeccion(const std::string& claveLeccion,
                                                                         bool sinEscribir) {
    ProgresoGuardado::Leccion leccion = ProgresoGuardado::DeLeccion(claveLeccion, sinEscribir);
    porcentajeEscuhar = leccion.escuchar;
    porcentajeOrdenar = leccion.ordenar;
    porcentajeEscribir = leccion.escribir;
    porcentajeTotal = leccion.total;
}

void MuestraAprendizajeYhabilitaNuevosNiveles::CalculaPorcentajePlaneta() {
    std::vector<ProgresoGuardado::LeccionDelPlaneta> lecciones;
    for (const std::string& clave : clavesLeccionesDelPlaneta) {
        bool sinEscribir =
            sonVocales || std::find(clavesLeccionesSinEscribir.begin(), clavesLeccionesSinEscribir.end(),
                                    clave) != clavesLeccionesSinEscribir.end();
        lecciones.emplace_back(clave, sinEscribir);
    }
    // The divisor is the scene's number, not the length of the list: totals of 100 and 50 with a
    // divisor of 3 give 50.
    porcentajePlaneta = ProgresoGuardado::DePlaneta(lecciones, numeroDePruebasEnElPlaneta);
}

void MuestraAprendizajeYhabilitaNuevosNiveles::ColoreaIndicadores() const {
    Colorea(Escuchar, porcentajeEscuhar);
    Colorea(Ordenar, porcentajeOrdenar);
    if (!sonVocales) Colorea(Escribir, porcentajeEscribir);
    Colorea(Total, porcentajeTotal);
}

void MuestraAprendizajeYhabilitaNuevosNiveles::Colorea(std::size_t indice, int porcentaje) const {
    if (perico::Image* barra = Barra(indice))
        barra->setColor(ProgresoGuardado::ColorDelPorcentaje(porcentaje));
}

// The lesson bars start half a curve unit apart, so they fill one after another.
void MuestraAprendizajeYhabilitaNuevosNiveles::PreparaAnimacion() {
    animar = true;
    time = 0;
    if (modoLeccion()) {
        animEscuchar = Relleno(0, 2, porcentajeEscuhar);
        animOrdenar = Relleno(0.5f, 2.5f, porcentajeOrdenar);
        AnimEscribir = Relleno(1, 3, porcentajeEscribir);
        // At three units a second Total runs from about 0.67 s to 1.33 s, starting as the Escuchar
        // bar ends while the other two are still filling.
        animTotal = Relleno(2, 4, porcentajeTotal);
    } else {
        // Within a second: a child back from a lesson looks at once, not after two.
        animEscuchar = Relleno(0, 3, porcentajePlaneta);
    }
}

void MuestraAprendizajeYhabilitaNuevosNiveles::Llena(std::size_t indice, const perico::Curve& curva) const {
    if (perico::Image* barra = Barra(indice)) barra->setFillAmount(curva.evaluate(time));
}
