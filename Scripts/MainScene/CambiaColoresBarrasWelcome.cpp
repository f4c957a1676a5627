/*
 * Handles touches and wall contacts of a drifting object through its velocity, colour and sound. A
 * touch goes to two counters: a class-wide one, compared with a stored threshold to step the
 * layout, and the object's own, which ends in the still planet. It then plays the sound, if
 * allowed, and pushes the object. A wall contact pushes it too, then blocks the sound until a
 * delayed call allows it again. Both kinds of push leave their amounts in x and y, which
 * aplicaImpulso adds to the velocity.
 */
#include "Scripts/MainScene/CambiaColoresBarrasWelcome.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceScaler.h"
#include "platform/world/Camera.h"

#include <algorithm>
#include <array>
#include <string_view>

using perico::PointerEventType;

namespace {

// Compared exactly with the name of the object hit, so a wall renamed in the scene would no longer
// push or recolour.
constexpr std::array<std::string_view, 4> paredes = {"ImageParedIzquierda", "ImageParedDerecha",
                                                     "ImageParedArriba", "ImageParedAbajo"};
// The layout step: the touches it takes, and the next count to wait for.
constexpr std::array<std::pair<int, int>, 4> pasosDeDisposicion = {{{2, 6}, {6, 12}, {12, 20}, {20, 2}}};
constexpr perico::Vec2 resolucionDeDisposicion{1600, 600};
constexpr float tamanoCamaraDeDisposicion = 10;
constexpr float alphaTrasPared = 128.0f / 255.0f;

const std::string& claveDisposicion() {
    static const std::string clave(ClavesGuardado::EsclarCanvasObjetosWELCOME.nombre);
    return clave;
}

int sorteo(perico::Random& azar, int desde, int hastaSinIncluir) {
    return azar.range(desde, hastaSinIncluir);
}

// A component of exactly 0 counts as negative: velocity (5, 0) with impulse 10 gives the push (10,
// -10) and ends as (15, -10).
float haciaDondeVa(float componente, float impulso) {
    return componente > 0 ? impulso : -impulso;
}

} // namespace

// The name has to match the one passed to invoke at a wall contact, or the sound would stay
// blocked.
CambiaColoresBarrasWelcome::CambiaColoresBarrasWelcome() {
    registerCall("permiteReproducirSonido", &CambiaColoresBarrasWelcome::permiteReproducirSonido);
}

void CambiaColoresBarrasWelcome::awake() {
    imagen_ = sceneObject().getComponent<perico::Image>();
    cuerpo_ = sceneObject().getComponent<perico::RigidBody2D>();
    sonido_ = sceneObject().getComponent<perico::AudioPlayer>();
}

// Runs its body once per object, so hiding and showing it again keeps its colour. The touch count
// is shared, so the first enabling of one object restarts it for all.
void CambiaColoresBarrasWelcome::onEnable() {
    if (activado_) return;
    activado_ = true;
    contadorToquesEnObjetos = 0;
    if (imagen_) imagen_->setColor(colorAleatorio(1));
}

// Components run from 60 to 199 out of 255, about 0.24 to 0.78, which avoids both very dark and
// very bright colours.
perico::Color CambiaColoresBarrasWelcome::colorAleatorio(float alpha) const {
    perico::Random& azar = engine().platform().random();
    auto componente = [&azar] { return static_cast<float>(sorteo(azar, 60, 200)) / 255.0f; };
    float r = componente();
    float g = componente();
    float b = componente();
    return {r, g, b, alpha};
}

bool CambiaColoresBarrasWelcome::handlesPointer(PointerEventType type) const {
    return type == PointerEventType::Down;
}

void CambiaColoresBarrasWelcome::onPointer(PointerEventType, const perico::PointerEvent&) {
    ++contadorToquesEnObjetos;
    cuentaToquePlaneta();
    int necesarios = SaveOpenPlayerData::GetInt(claveDisposicion());
    // An absent key reads 0, so the first touch stores the first threshold, 2.
    if (necesarios == 0) {
        necesarios = 2;
        SaveOpenPlayerData::SetInt(claveDisposicion(), necesarios);
    }
    // The count restarts at each step: with 2 stored, the second touch steps the layout and stores
    // 6, and six further touches are then needed. After 20 the cycle returns to 2.
    if (contadorToquesEnObjetos == necesarios) {
        contadorToquesEnObjetos = 0;
        for (auto [toques, siguiente] : pasosDeDisposicion)
            if (toques == necesarios) {
                pasoDeDisposicion(canvasBotonesWelcome.get(), mainCamara.get());
                SaveOpenPlayerData::SetInt(claveDisposicion(), siguiente);
            }
    }
    if (allowPlaySound && sonido_) {
        // Draws 7 to 14, giving a pitch from 0.7 to 1.4.
        sonido_->setPitch(static_cast<float>(sorteo(engine().platform().random(), 7, 15)) / 10.0f);
        sonido_->play();
    }
    empujaAlTocar();
}

void CambiaColoresBarrasWelcome::cuentaToquePlaneta() {
    // Objects without a spinning planet are not counted, so they keep changing colour at walls.
    if (!desactivaPlanetaGirando || contadorToquesparaCambiarImagenObjeto >= toquesParaPlaneta) return;
    if (++contadorToquesparaCambiarImagenObjeto == toquesParaPlaneta) convierteEnPlanetaQuieto();
}

// Relies on the caller having checked desactivaPlanetaGirando, which is used here without a test.
void CambiaColoresBarrasWelcome::convierteEnPlanetaQuieto() {
    if (imagen_) imagen_->setEnabled(false);
    if (activaImagenPlanetaCollisionador) activaImagenPlanetaCollisionador->setActive(true);
    if (cuerpo_) cuerpo_->setFreezeRotation(true);
    transform().setLocalRotation(0);
    perico::Collider2D* forma = nullptr;
    if (trueBoxCollider2DfalseCircleCollider2D)
        forma = sceneObject().getComponent<perico::BoxCollider2D>();
    else
        forma = sceneObject().getComponent<perico::CircleCollider2D>();
    if (forma) forma->setEnabled(false);
    desactivaPlanetaGirando->setActive(false);
    // One past 16, so that this happens once.
    ++contadorToquesparaCambiarImagenObjeto;
}

void CambiaColoresBarrasWelcome::pasoDeDisposicion(perico::SceneObject* canvas, perico::SceneObject* camara) {
    if (canvas)
        if (auto* escalador = canvas->getComponent<perico::InterfaceScaler>())
            escalador->setReferenceResolution(resolucionDeDisposicion);
    if (camara)
        if (auto* vista = camara->getComponent<perico::Camera>())
            vista->setOrthographicSize(tamanoCamaraDeDisposicion);
}

void CambiaColoresBarrasWelcome::empujaAlTocar() {
    if (tocoObjetoprimeraVez) return empujaEnSuDireccion(impulsoToque);
    tocoObjetoprimeraVez = true;
    // A first touch sends the object the other way from the last one first touched.
    bool haciaLaDerecha = direccionMoveObjeto > 0;
    x = haciaLaDerecha ? -impulsoToque : impulsoToque;
    y = haciaLaDerecha ? impulsoToque : -impulsoToque;
    aplicaImpulso();
    // Read after the push, so the next object's first touch sees the new direction: from 0, a
    // resting object gets (30, -30), records 30, and the next one gets (-30, 30).
    if (cuerpo_) direccionMoveObjeto = cuerpo_->velocity().x;
}

void CambiaColoresBarrasWelcome::empujaEnSuDireccion(float impulso) {
    if (!cuerpo_) return;
    perico::Vec2 velocidad = cuerpo_->velocity();
    x = haciaDondeVa(velocidad.x, impulso);
    y = haciaDondeVa(velocidad.y, impulso);
    aplicaImpulso();
}

void CambiaColoresBarrasWelcome::aplicaImpulso() {
    if (cuerpo_) cuerpo_->setVelocity(cuerpo_->velocity() + perico::Vec2{x, y});
}

void CambiaColoresBarrasWelcome::onCollisionEnter2D(const perico::Collision2D& collision) {
    const std::string& otro = collision.sceneObject().name();
    if (std::find(paredes.begin(), paredes.end(), otro) == paredes.end()) return;
    // Comes before the sound check, so contacts during the wait still push, though they leave the
    // colour alone.
    empujaEnSuDireccion(impulsoPared);
    if (!allowPlaySound) return;
    // Until it has become a still planet the object takes a new colour at each wall.
    if (imagen_ && contadorToquesparaCambiarImagenObjeto < toquesParaPlaneta)
        imagen_->setColor(colorAleatorio(alphaTrasPared));
    allowPlaySound = false;
    // Without a player or clip the wait is 0, and the sound is still allowed again through the
    // delayed call.
    float espera = sonido_ && sonido_->clip() ? sonido_->clip()->length() : 0.0f;
    invoke("permiteReproducirSonido", espera);
}

void CambiaColoresBarrasWelcome::permiteReproducirSonido() {
    allowPlaySound = true;
}
