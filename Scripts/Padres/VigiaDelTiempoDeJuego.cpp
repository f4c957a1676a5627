/*
 * Gathers frame time and hands it to TiempoDeJuego in whole seconds, every few seconds, before
 * each redirected load and on destruction. One instance does this, held in Instance; the others
 * return at once.
 */
#include "Scripts/Padres/VigiaDelTiempoDeJuego.h"

#include "Scripts/Padres/TiempoDeJuego.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

#include <cmath>

void VigiaDelTiempoDeJuego::awake() {
    // The overlay of every scene brings one; the first one that survives counts.
    if (Instance) return;
    Instance = perico::Ref<VigiaDelTiempoDeJuego>(*this);
    engine().setLoadRedirect([this](const std::string& escena) { return Destino(escena); });
}

void VigiaDelTiempoDeJuego::update() {
    if (Instance.get() != this) return;
    const perico::Input* entrada = engine().system<perico::Input>();
    if ((entrada && !entrada->inFront()) || !TiempoDeJuego::CuentaEn(engine().activeSceneName())) return;
    sinGuardar_ += deltaTime();
    if (sinGuardar_ >= segundosEntreGuardados) Guarda();
}

void VigiaDelTiempoDeJuego::onDestroy() {
    // An instance that never took the role must not remove the redirect of the one that did.
    if (Instance.get() != this) return;
    Guarda();
    // The redirect captures this, so it may not outlive the object.
    engine().setLoadRedirect({});
    Instance = nullptr;
}

void VigiaDelTiempoDeJuego::Guarda() {
    // The fraction stays for later: 5.25 stores 5 and keeps 0.25.
    const float enteros = std::floor(sinGuardar_);
    TiempoDeJuego::Suma(static_cast<int>(enteros));
    sinGuardar_ -= enteros;
}

std::string VigiaDelTiempoDeJuego::Destino(const std::string& escena) {
    // Stored first, so the check below sees the seconds up to this load.
    Guarda();
    if (TiempoDeJuego::CuentaEn(escena) && TiempoDeJuego::agotadoHoy())
        return std::string(TiempoDeJuego::escenaDespedida);
    return escena;
}
