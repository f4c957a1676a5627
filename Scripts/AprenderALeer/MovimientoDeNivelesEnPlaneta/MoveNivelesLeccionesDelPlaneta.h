#pragma once

#include "platform/animation/Curve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/PointerHandler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace perico {
class AnimationController;
class AudioPlayer;
class RectTransform;
class ScrollView;
} // namespace perico

// Turns the free dragging of a menu strip into whole steps: a drag or a flick
// moves it by at most one step each way, and on release it eases to the exact
// place of the chosen step. The step is stored, so the menu reopens where the
// child left it. In the solar-system menu the planets' container slides slowly
// with the strip for depth.
//
// Sits beside the strip's ScrollView (added after it, so each drag event finds
// the content already moved by the view) and the audio player of the step sound.
class MoveNivelesLeccionesDelPlaneta : public perico::Behaviour, public perico::PointerHandler {
  public:
    // The key of the step a lesson list or the finder chose: the menu that keeps
    // its step under it opens there once, even before the guided help has begun.
    static inline perico::ClassWide<std::string> claveDeLeccionElegida;

    // The nominal distance between two steps; a drag steps on 1/6 of it.
    static constexpr float distanciaNominalEntrePasos = -810;
    // The flag that shows the horizontal scroll bar while the strip is dragged.
    static constexpr const char* flagBarraScroll = "ApareceBarraScroll";

    // Set by scene.
    // The content's anchored x for each step; later steps lie further left.
    std::vector<float> pasosMoverMenu;
    float duracionAimacion = 1;
    // The solar-system container; empty in the other menus.
    perico::Ref<perico::SceneObject> contenedorObjetosSistemaSolar;
    std::string claveGuardoDatoPosicionNivelEntroUser;
    // A menu that is no part of the lessons' guided help (the tables) reopens at its
    // stored step whether or not that help has begun.
    bool recuerdaPasoSinAyuda = false;

    // Public: the guided help puts the menu back on its first step.
    int contadorPasos = 0;
    bool moviendoMenu = false;
    float anchoContenidoScroll = 0;
    float distanciaEntreObjetos = 0;
    // A step back (toward 0), respectively forward, was already taken in this drag.
    bool mueveMenuDerecha = false;
    bool mueveMenuIzquierda = false;
    float distanciaEntreIconosMenu = distanciaNominalEntrePasos;
    bool permiteReproducirSonidoMoveMenu = false;
    perico::Curve animCurve;
    // The easing clock, in curve units (three a second).
    float tiempoEvaluaAnim = 0;
    float duracionDeAnimacionPorDistancia = 0;
    bool animar = false;

    void onEnable() override;
    void update() override;
    void onDisable() override;

    bool handlesPointer(perico::PointerEventType type) const override;
    void onPointer(perico::PointerEventType type, const perico::PointerEvent& event) override;

    // Eases the strip from where it is to the step's place.
    void AnimaMenu(int paso);

  private:
    void IniciaMenu();
    void EnsanchaContenido(float diferencia);
    void OnDrag(const perico::PointerEvent& event);
    void OnEndDrag();
    void OnScroll();
    void AvanzaPaso();
    void RetrocedePaso();
    void TerminaArrastre();

    bool tienePasos() const;
    int ultimoPaso() const { return static_cast<int>(pasosMoverMenu.size()) - 1; }
    float posicionPaso(int paso) const { return pasosMoverMenu.at(static_cast<std::size_t>(paso)); }
    // The strip: the view's content.
    perico::RectTransform& contenido() const;
    float xContenido() const;
    void ponerXContenido(float x);
    void AplicaParalaje();
    void MuestraBarraScroll(bool visible);
    float TiempoDeAnimacion(float destino) const;
    void AnotaDelta(float dx);
    float deltaAlSoltar() const;

    perico::Ref<perico::ScrollView> scrollView_;
    perico::Ref<perico::AudioPlayer> sonidoPaso_;
    perico::Ref<perico::AnimationController> barraScroll_;
    bool iniciado_ = false;
    // The pointer's horizontal movement over the last frame it moved in, for flicks.
    float deltaCuadro_ = 0;
    std::int64_t cuadroDelta_ = -2;
};
