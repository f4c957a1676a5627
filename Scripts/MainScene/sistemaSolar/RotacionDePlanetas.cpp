/*
 * Steps an object round an ellipse centred on another by a delayed call that schedules itself
 * again. start draws the first angle and picks the loop by scene: the settings scene gets one that
 * rereads the saved choice on each tick, other scenes one that does not look at it again once it
 * runs. Both loops step through planetsRotation.
 */
#include "Scripts/MainScene/sistemaSolar/RotacionDePlanetas.h"

#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"

#include <cmath>

RotacionDePlanetas::RotacionDePlanetas() {
    registerCall("rotarPlanetas", &RotacionDePlanetas::rotarPlanetas);
    registerCall("staticOrDynamicBackground", &RotacionDePlanetas::staticOrDynamicBackground);
}

void RotacionDePlanetas::start() {
    perico::Random& azar = engine().platform().random();
    if (RotarCamara) {
        a = static_cast<float>(azar.range(4, 15));
        b = a;
    }
    alpha = static_cast<float>(azar.range(2000, 7000)) * 1.3333f;
    // Only fills X and Y; the object itself moves in planetsRotation.
    CalculaPosicion();
    // The settings scene shows the choice as it is made; elsewhere a still
    // background leaves the object where the scene put it.
    if (engine().activeSceneName() == NombresDeEscenas::Ajustes) {
        planetsRotation();
        invoke("staticOrDynamicBackground", intervaloGiro);
    } else if (!fondoQuieto()) {
        invoke("rotarPlanetas", intervaloGiro);
    }
}

void RotacionDePlanetas::rotarPlanetas() {
    planetsRotation();
    invoke("rotarPlanetas", intervaloGiro);
}

void RotacionDePlanetas::staticOrDynamicBackground() {
    if (!fondoQuieto()) planetsRotation();
    invoke("staticOrDynamicBackground", intervaloGiro);
}

void RotacionDePlanetas::planetsRotation() {
    alpha += velocidadGiro;
    CalculaPosicion();
    perico::Vec3 posicion = transform().position();
    transform().setPosition({X, Y, posicion.z});
}

void RotacionDePlanetas::CalculaPosicion() {
    const perico::Vec3 centro = sol.require().transform().position();
    // The angle is in radians: with speed and multiplier both 1, a tick turns it by 1 radian. At
    // angle 0 the object stands at centro.x + a, centro.y.
    const float angulo = alpha * MultiplicadorDelAlpha;
    X = centro.x + a * std::cos(angulo);
    Y = centro.y + b * std::sin(angulo);
}

bool RotacionDePlanetas::fondoQuieto() {
    const auto& clave = ClavesGuardado::DynamicStaticBackground;
    return SaveOpenPlayerData::GetString(std::string(clave.nombre), std::string(clave.ausente)) ==
           fondoEstatico;
}
