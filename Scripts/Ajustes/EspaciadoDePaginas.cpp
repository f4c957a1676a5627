#include "Scripts/Ajustes/EspaciadoDePaginas.h"

#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/FitToParent.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace {

// A page kept off the screen clears its edge by this much.
constexpr float margen = 12;

} // namespace

float EspaciadoDePaginas::distanciaPara(perico::Vec2 vista) const {
    const perico::Vec2 pagina = tamanoPagina * perico::FitToParent::growth(vista.y, altoDeDiseno);
    const bool caben = vista.y / 2 - bandaDeEsquinas >= centroPagina + pagina.y / 2;
    // A grown page leaves less room at its sides: a neighbour peeks into what is left.
    const float visto = caben ? std::min(asoma, (vista.x - pagina.x) / 2 - margen) : -margen;
    return std::max(pagina.x + margen, vista.x / 2 + pagina.x / 2 - visto);
}

void EspaciadoDePaginas::lateUpdate() {
    if (sceneObject().rect().size() != vistaEspaciada_) Espacia();
}

// The steps spread over the new width and the strip rests on its step; a drag under
// way keeps its own course and ends on the new places.
void EspaciadoDePaginas::Espacia() {
    auto* mover = sceneObject().getComponent<MoveNivelesLeccionesDelPlaneta>();
    auto* vista = sceneObject().getComponent<perico::ScrollView>();
    perico::SceneObject* contenido = vista ? vista->content() : nullptr;
    if (!mover || !contenido || mover->pasosMoverMenu.empty()) return;
    vistaEspaciada_ = sceneObject().rect().size();
    const float distancia = distanciaPara(vistaEspaciada_);
    const std::size_t pasos = mover->pasosMoverMenu.size();
    perico::RectTransform& tira = contenido->rect();
    tira.setSize({distancia * static_cast<float>(pasos), tira.size().y});
    for (std::size_t paso = 0; paso < pasos; ++paso)
        mover->pasosMoverMenu[paso] = -distancia * static_cast<float>(paso);
    if (mover->moviendoMenu) return;
    mover->animar = false;
    const int paso = std::clamp(mover->contadorPasos, 0, static_cast<int>(pasos) - 1);
    tira.setAnchoredPosition(
        {mover->pasosMoverMenu[static_cast<std::size_t>(paso)], tira.anchoredPosition().y});
}
