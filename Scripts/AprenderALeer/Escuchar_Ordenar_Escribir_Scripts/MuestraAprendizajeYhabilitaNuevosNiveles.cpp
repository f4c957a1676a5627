#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/MuestraAprendizajeYhabilitaNuevosNiveles.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace {

int LeerProgreso(const std::string& claveLeccion, std::string_view prueba) {
    return SaveOpenPlayerData::GetInt(ClavesGuardado::Progreso(claveLeccion, prueba));
}

perico::Color ColorDelPorcentaje(int porcentaje) {
    if (porcentaje <= 30) return {1, 0, 0, 1};
    if (porcentaje < 70) return {1, 1, 0, 1};
    return {0, 1, 0, 1};
}

// Bars fill from empty to the percentage as a fraction.
perico::Curve Relleno(float desde, float hasta, int porcentaje) {
    return perico::Curve::easeInOut(desde, 0, hasta, porcentaje / 100.0f);
}

} // namespace

void MuestraAprendizajeYhabilitaNuevosNiveles::onEnable() {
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
    if (indice >= indicadorAprendizajeDeColor.size()) return nullptr;
    perico::SceneObject* objeto = indicadorAprendizajeDeColor[indice].get();
    return objeto ? objeto->getComponent<perico::Image>() : nullptr;
}

void MuestraAprendizajeYhabilitaNuevosNiveles::CalculaPorcentajesLeccion(const std::string& claveLeccion,
                                                                        bool sinEscribir) {
    porcentajeEscuhar = LeerProgreso(claveLeccion, ClavesGuardado::pruebaEscuchar);
    porcentajeOrdenar = LeerProgreso(claveLeccion, ClavesGuardado::pruebaOrdenar);
    if (sinEscribir) {
        porcentajeTotal = (porcentajeEscuhar + porcentajeOrdenar) / 2;
        return;
    }
    porcentajeEscribir = LeerProgreso(claveLeccion, ClavesGuardado::pruebaEscribir);
    porcentajeTotal = (porcentajeEscuhar + porcentajeOrdenar + porcentajeEscribir) / 3;
}

void MuestraAprendizajeYhabilitaNuevosNiveles::CalculaPorcentajePlaneta() {
    for (const std::string& clave : clavesLeccionesDelPlaneta) {
        bool sinEscribir = sonVocales || std::find(clavesLeccionesSinEscribir.begin(),
                                                   clavesLeccionesSinEscribir.end(),
                                                   clave) != clavesLeccionesSinEscribir.end();
        CalculaPorcentajesLeccion(clave, sinEscribir);
        porcentajePlaneta += porcentajeTotal;
    }
    porcentajePlaneta = numeroDePruebasEnElPlaneta == 0 ? 0 : porcentajePlaneta / numeroDePruebasEnElPlaneta;
}

void MuestraAprendizajeYhabilitaNuevosNiveles::ColoreaIndicadores() const {
    Colorea(Escuchar, porcentajeEscuhar);
    Colorea(Ordenar, porcentajeOrdenar);
    if (!sonVocales) Colorea(Escribir, porcentajeEscribir);
    Colorea(Total, porcentajeTotal);
}

void MuestraAprendizajeYhabilitaNuevosNiveles::Colorea(std::size_t indice, int porcentaje) const {
    if (perico::Image* barra = Barra(indice)) barra->setColor(ColorDelPorcentaje(porcentaje));
}

// The lesson bars start half a curve unit apart, so they fill one after another.
void MuestraAprendizajeYhabilitaNuevosNiveles::PreparaAnimacion() {
    animar = true;
    time = 0;
    if (modoLeccion()) {
        animEscuchar = Relleno(0, 2, porcentajeEscuhar);
        animOrdenar = Relleno(0.5f, 2.5f, porcentajeOrdenar);
        AnimEscribir = Relleno(1, 3, porcentajeEscribir);
        animTotal = Relleno(2, 4, porcentajeTotal);
    } else {
        animEscuchar = Relleno(0, 7, porcentajePlaneta);
    }
}

void MuestraAprendizajeYhabilitaNuevosNiveles::Llena(std::size_t indice, const perico::Curve& curva) const {
    if (perico::Image* barra = Barra(indice)) barra->setFillAmount(curva.evaluate(time));
}
