/*
 * Draws one colour per object on its first enable, then each frame turns the device's tilt into a
 * force on the rigid body while the menu's shared state lets this lesson move.
 */
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MueveSilabasDelNivel.h"

#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/ui/Image.h"

namespace {

std::uint8_t ComponenteAlAzar(perico::Random& azar, int limite) {
    return static_cast<std::uint8_t>(azar.range(0, limite));
}

} // namespace

void MueveSilabasDelNivel::onEnable() {
    // Enabling the object again keeps the colour it already has.
    if (coloreada_) return;
    coloreada_ = true;
    perico::Random& azar = engine().platform().random();
    r = ComponenteAlAzar(azar, limiteColor);
    g = ComponenteAlAzar(azar, limiteColor);
    b = ComponenteAlAzar(azar, limiteColor);
    if (auto* imagen = sceneObject().getComponent<perico::Image>())
        imagen->setColor({r / 255.0f, g / 255.0f, b / 255.0f, 1});
}

void MueveSilabasDelNivel::update() {
    // Places count from 1 and menu steps from 0: at step 2 only pictures with place 3 drift.
    if (numeroDeUbicacionDeEstaLeccion != numeroDeLeccionEnElMenu + 1 || noMueveSilabasSiSeMuevenLasLecciones)
        return;
    auto* cuerpo = sceneObject().getComponent<perico::RigidBody2D>();
    auto* entrada = engine().system<perico::Input>();
    if (!cuerpo || !entrada) return;
    const perico::Vec3 inclinacion = entrada->tilt();
    // A tilt of 0.5 gives a force of 0.1.
    cuerpo->addForce({inclinacion.x / divisorInclinacion, inclinacion.y / divisorInclinacion});
}
