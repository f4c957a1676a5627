/*
 * Runs one timed wait at a time for the child's voice and reports back through a callback. Espera
 * sets the clock and thresholds, update polls the microphone each frame, Oye marks the first voice
 * of a wait, and Sigue ends the wait and calls back. The microphone must have opened in onEnable
 * first; Termina stores the counts and closes it.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escuchar/EscuchaAlNino.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"

namespace {
const std::string encendido = "Yes";
}

bool EscuchaAlNino::Encendido() {
    // A setting that was never stored reads as empty, which counts as off.
    return SaveOpenPlayerData::GetString(std::string(ClavesGuardado::PericoMeEscucha.nombre), "") ==
           encendido;
}

void EscuchaAlNino::onEnable() {
    if (abierto_ || !Encendido()) return;
    perico::Platform& platform = engine().platform();
    // Permission is only checked here, not asked for; without it abierto_ stays false.
    if (!platform.microphonePermission().granted()) return;
    abierto_ = platform.listening().start(platform.microphone(), platform.audio());
    if (abierto_) platform.events().emit("listening", {{"lesson", claveLeccion}});
    if (!abierto_)
        platform.log().warning(
            "Perico me escucha: the microphone could not open; the test goes on without it");
}

void EscuchaAlNino::onDisable() {
    if (!abierto_) return;
    engine().platform().listening().stop();
    abierto_ = false;
}

void EscuchaAlNino::Espera(perico::SceneObject& tarjeta, float finDelClip, float minimo,
                           std::function<void()> luego) {
    esperando_ = true;
    oido_ = false;
    libre_ = false;
    reloj_ = 0;
    // All times count from this call. With the clip ending at 0.8 s, listening begins at 1.05 s.
    desde_ = finDelClip + colaDeEco;
    minimo_ = minimo;
    finDelClip_ = finDelClip;
    tarjeta_ = tarjeta;
    luego_ = std::move(luego);
}

void EscuchaAlNino::update() {
    if (!esperando_) return;
    reloj_ += deltaTime();
    // Perico is still saying the syllable: what the microphone takes is not the child.
    if (reloj_ < desde_) return;
    const bool voz = engine().platform().listening().heard();
    // A voice still going when Perico stopped is Perico's own, ringing on.
    if (!voz) libre_ = true;
    if (voz && libre_) {
        if (!oido_) Oye();
        ultimaVoz_ = reloj_;
    }
    // A child last heard at 1.1 s counts as quiet from 1.4 s, but a minimo of 1.5 holds the test
    // until 1.5 s. With no voice accepted and the clip ending at 0.8 s, the wait ends at 3.8 s.
    bool callado = oido_ && reloj_ - ultimaVoz_ >= silencioFinal;
    if ((callado && reloj_ >= minimo_) || (!oido_ && reloj_ >= finDelClip_ + esperaMaxima)) Sigue();
}

void EscuchaAlNino::Oye() {
    // Set at the first voice, so a card adds at most one to dichas_ however often the child
    // speaks.
    oido_ = true;
    ++dichas_;
    engine().platform().events().emit("heard", {{"card", tarjeta_ ? tarjeta_->name() : std::string()}});
    if (tarjeta_)
        if (perico::SceneObject* oido = tarjeta_->find(nombreOido)) oido->setActive(true);
    if (animadorPerico)
        if (auto* animador = animadorPerico->getComponent<perico::AnimationController>()) {
            animador->setBool("AnimSpeak", false);
            animador->setBool("AnimSi", true);
        }
}

void EscuchaAlNino::Sigue() {
    esperando_ = false;
    tarjeta_ = nullptr;
    // The wait is cleared and the callback moved out before it is called, so the callback may
    // start a new Espera without having it wiped.
    std::function<void()> luego = std::move(luego_);
    luego_ = nullptr;
    if (luego) luego();
}

void EscuchaAlNino::Termina(int escuchadas) {
    // Without an open microphone nothing is written, and counts stored earlier stay.
    if (!abierto_) return;
    SaveOpenPlayerData::SetInt(ClavesGuardado::DichasEnVozAlta(claveLeccion), dichas_);
    SaveOpenPlayerData::SetInt(ClavesGuardado::EscuchadasEnVozAlta(claveLeccion), escuchadas);
    onDisable();
}
