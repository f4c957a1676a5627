#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"

#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MueveSilabasDelNivel.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/MissingObjectError.h"
#include "platform/core/RectTransform.h"
#include "platform/services/Clock.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace {

// A last movement faster than this, in pixels a frame, is a flick.
constexpr float velocidadDeFlick = 5;

bool esHorizontal(const perico::Scrollbar& barra) {
    return barra.direction() == perico::Scrollbar::Direction::LeftToRight ||
           barra.direction() == perico::Scrollbar::Direction::RightToLeft;
}

// The animation controller on the handle of the view's horizontal bar, which
// lives among the view's children.
perico::AnimationController* ControladorDeLaBarra(const perico::SceneObject& vista) {
    for (perico::Scrollbar* barra : vista.getComponentsInChildren<perico::Scrollbar>(true))
        if (esHorizontal(*barra) && barra->handle())
            return barra->handle()->getComponent<perico::AnimationController>();
    return nullptr;
}

} // namespace

void MoveNivelesLeccionesDelPlaneta::onEnable() {
    if (iniciado_) return;
    iniciado_ = true;
    IniciaMenu();
}

void MoveNivelesLeccionesDelPlaneta::IniciaMenu() {
    scrollView_ = sceneObject().getComponent<perico::ScrollView>();
    sonidoPaso_ = sceneObject().getComponent<perico::AudioPlayer>();
    barraScroll_ = ControladorDeLaBarra(sceneObject());
    if (sonidoPaso_)
        sonidoPaso_->setVolume(mensajesParaMostrarAlCargarEscena::volumenEfectosDeSonidoBotonesYScrolls);
    moviendoMenu = false;
    animar = false;
    contadorPasos = 0;
    tiempoEvaluaAnim = 0;
    distanciaEntreIconosMenu = distanciaNominalEntrePasos;
    // A strip without steps stays where the scene put it.
    if (!tienePasos()) return;

    const auto& diferencia = ClavesGuardado::diferenciaParaEscalarContenido;
    const float d = SaveOpenPlayerData::GetFloat(std::string(diferencia.nombre));
    if (contenedorObjetosSistemaSolar && d > 0) EnsanchaContenido(d);

    // Until the guided help has begun, every menu opens on its first step, but for
    // a lesson the child chose by name. A stored step this menu does not have
    // (another layout, a damaged store) is held to it.
    const bool elegida =
        !claveDeLeccionElegida.empty() && claveDeLeccionElegida == claveGuardoDatoPosicionNivelEntroUser;
    if (elegida) claveDeLeccionElegida.clear();
    if (elegida || recuerdaPasoSinAyuda ||
        SaveOpenPlayerData::GetInt(std::string(ClavesGuardado::AyudaMenuPlanetaNeptuno.nombre)) != 0)
        contadorPasos =
            std::clamp(SaveOpenPlayerData::GetInt(claveGuardoDatoPosicionNivelEntroUser), 0, ultimoPaso());

    MueveSilabasDelNivel::numeroDeLeccionEnElMenu = contadorPasos;
    ponerXContenido(posicionPaso(contadorPasos));
    AplicaParalaje();
}

// On a short screen the solar-system strip grows by d on each side of every step,
// and the steps spread evenly over the new width: step i at -i * width / n.
void MoveNivelesLeccionesDelPlaneta::EnsanchaContenido(float diferencia) {
    perico::RectTransform& strip = contenido();
    const float n = static_cast<float>(pasosMoverMenu.size());
    anchoContenidoScroll = strip.size().x + diferencia * 2 * n;
    strip.setSize({anchoContenidoScroll, strip.size().y});
    for (std::size_t paso = 1; paso < pasosMoverMenu.size(); ++paso) {
        distanciaEntreObjetos += anchoContenidoScroll / n;
        pasosMoverMenu[paso] = -distanciaEntreObjetos;
    }
}

void MoveNivelesLeccionesDelPlaneta::update() {
    if (animar) {
        tiempoEvaluaAnim += 3 * deltaTime();
        ponerXContenido(animCurve.evaluate(tiempoEvaluaAnim));
        AplicaParalaje();
        if (xContenido() == posicionPaso(contadorPasos)) animar = false;
    }
    if (moviendoMenu) AplicaParalaje();
}

// A drag cut short by the menu going away (a scene load, the lesson lists) gets no
// drag end: it must not keep the floating syllables still in the menus that follow.
void MoveNivelesLeccionesDelPlaneta::onDisable() {
    if (moviendoMenu) TerminaArrastre();
}

bool MoveNivelesLeccionesDelPlaneta::handlesPointer(perico::PointerEventType type) const {
    return type == perico::PointerEventType::Drag || type == perico::PointerEventType::DragEnd ||
           type == perico::PointerEventType::Scroll;
}

void MoveNivelesLeccionesDelPlaneta::onPointer(perico::PointerEventType type,
                                               const perico::PointerEvent& event) {
    if (!tienePasos()) return;
    switch (type) {
    case perico::PointerEventType::Drag:
        OnDrag(event);
        break;
    case perico::PointerEventType::DragEnd:
        OnEndDrag();
        break;
    case perico::PointerEventType::Scroll:
        OnScroll();
        break;
    default:
        break;
    }
}

void MoveNivelesLeccionesDelPlaneta::OnDrag(const perico::PointerEvent& event) {
    AnotaDelta(event.delta.x);
    MuestraBarraScroll(true);
    const float umbral = distanciaEntreIconosMenu / 6;
    const float x = xContenido();
    if (event.delta.x < 0 && contadorPasos < ultimoPaso() && !mueveMenuIzquierda &&
        x < posicionPaso(contadorPasos) + umbral)
        AvanzaPaso();
    if (event.delta.x > 0 && contadorPasos > 0 && !mueveMenuDerecha &&
        x > posicionPaso(contadorPasos) - umbral)
        RetrocedePaso();
    MueveSilabasDelNivel::noMueveSilabasSiSeMuevenLasLecciones = true;
    animar = false;
    moviendoMenu = true;
}

// Each step taken while dragging flips the sound, so a drag that goes one step
// forward and one back ends silent.
void MoveNivelesLeccionesDelPlaneta::AvanzaPaso() {
    ++contadorPasos;
    mueveMenuIzquierda = true;
    mueveMenuDerecha = false;
    permiteReproducirSonidoMoveMenu = !permiteReproducirSonidoMoveMenu;
}

void MoveNivelesLeccionesDelPlaneta::RetrocedePaso() {
    --contadorPasos;
    mueveMenuDerecha = true;
    mueveMenuIzquierda = false;
    permiteReproducirSonidoMoveMenu = !permiteReproducirSonidoMoveMenu;
}

void MoveNivelesLeccionesDelPlaneta::OnEndDrag() {
    const float delta = deltaAlSoltar();
    if (delta < -velocidadDeFlick && !mueveMenuIzquierda) {
        if (contadorPasos < ultimoPaso()) {
            ++contadorPasos;
            permiteReproducirSonidoMoveMenu = true;
        }
    } else if (delta > velocidadDeFlick && !mueveMenuDerecha) {
        if (contadorPasos > 0) {
            --contadorPasos;
            permiteReproducirSonidoMoveMenu = true;
        }
    }
    duracionDeAnimacionPorDistancia = TiempoDeAnimacion(posicionPaso(contadorPasos));
    SaveOpenPlayerData::SetInt(claveGuardoDatoPosicionNivelEntroUser, contadorPasos);
    // The easing alone places the strip: the view's own glide would carry it off the step.
    if (scrollView_) scrollView_->stopMovement();
    AnimaMenu(contadorPasos);
    if (permiteReproducirSonidoMoveMenu) {
        if (sonidoPaso_) sonidoPaso_->play();
        permiteReproducirSonidoMoveMenu = false;
    }
    TerminaArrastre();
}

// Curve units per distance; a short move is stretched four times, so it does not snap.
float MoveNivelesLeccionesDelPlaneta::TiempoDeAnimacion(float destino) const {
    const float distancia = destino - xContenido();
    float tiempo = distancia * duracionAimacion / 800;
    if (tiempo > -0.25f && tiempo < 0.25f) tiempo = distancia * duracionAimacion / 200;
    return std::abs(tiempo);
}

void MoveNivelesLeccionesDelPlaneta::AnimaMenu(int paso) {
    animar = true;
    tiempoEvaluaAnim = 0;
    animCurve =
        perico::Curve::easeInOut(0, xContenido(), duracionDeAnimacionPorDistancia, posicionPaso(paso));
}

void MoveNivelesLeccionesDelPlaneta::TerminaArrastre() {
    MuestraBarraScroll(false);
    mueveMenuDerecha = false;
    mueveMenuIzquierda = false;
    MueveSilabasDelNivel::numeroDeLeccionEnElMenu = contadorPasos;
    MueveSilabasDelNivel::noMueveSilabasSiSeMuevenLasLecciones = false;
    moviendoMenu = false;
}

// The wheel does not step the menu: the strip goes straight back to its step.
void MoveNivelesLeccionesDelPlaneta::OnScroll() {
    ponerXContenido(posicionPaso(contadorPasos));
}

bool MoveNivelesLeccionesDelPlaneta::tienePasos() const {
    return !pasosMoverMenu.empty() && scrollView_ && scrollView_->content();
}

perico::RectTransform& MoveNivelesLeccionesDelPlaneta::contenido() const {
    perico::SceneObject* strip = scrollView_.require().content();
    if (!strip) throw perico::MissingObjectError("the menu's scroll view has no content");
    return strip->rect();
}

float MoveNivelesLeccionesDelPlaneta::xContenido() const {
    return contenido().anchoredPosition().x;
}

void MoveNivelesLeccionesDelPlaneta::ponerXContenido(float x) {
    perico::RectTransform& strip = contenido();
    strip.setAnchoredPosition({x, strip.anchoredPosition().y});
}

// The container moves a thirtieth of the strip's way per step, in world units.
void MoveNivelesLeccionesDelPlaneta::AplicaParalaje() {
    perico::SceneObject* contenedor = contenedorObjetosSistemaSolar.get();
    if (!contenedor) return;
    perico::Vec3 posicion = contenedor->transform().position();
    posicion.x = xContenido() / (static_cast<float>(pasosMoverMenu.size()) * 30);
    contenedor->transform().setPosition(posicion);
}

void MoveNivelesLeccionesDelPlaneta::MuestraBarraScroll(bool visible) {
    if (barraScroll_) barraScroll_->setBool(flagBarraScroll, visible);
}

// Drag events come per pointer motion; a flick is judged by the whole movement of
// the pointer's last frame, and only when the finger was still moving as it lifted.
void MoveNivelesLeccionesDelPlaneta::AnotaDelta(float dx) {
    const std::int64_t cuadro = engine().clock().frameCount();
    deltaCuadro_ = cuadro == cuadroDelta_ ? deltaCuadro_ + dx : dx;
    cuadroDelta_ = cuadro;
}

float MoveNivelesLeccionesDelPlaneta::deltaAlSoltar() const {
    return engine().clock().frameCount() - cuadroDelta_ <= 1 ? deltaCuadro_ : 0;
}
