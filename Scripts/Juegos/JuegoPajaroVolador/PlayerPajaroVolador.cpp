/*
 * Runs one round of the flying game. start sets the sky and the hills, then a countdown that
 * rebooks itself frees the body and clears perdioUserPajaroVolador, the class-wide flag that holds
 * back hunger, steering and the starvation check. update reads the pause signal first, so the rest
 * of the frame obeys it, then drains the hunger bar, takes input and tests the bar. Trigger
 * contacts refill the bar, score a point or end the round, and GameOverPajaroVolador pins the body
 * and shows the results.
 */
#include "Scripts/Juegos/JuegoPajaroVolador/PlayerPajaroVolador.h"

#include "Scripts/Juegos/JuegoPajaroVolador/MueveObjetosPericoVolador.h"
#include "Scripts/Juegos/RecordDeJuego.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/sound/AudioPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

using namespace perico;
using Tipo = RigidBody2D::BodyType;

namespace {

int sorteo(Random& azar, int desde, int hasta) {
    return azar.range(desde, hasta);
}

// The sky colour of the day's hours; the other hours leave it (the night's black follows).
std::optional<Color> colorDelCielo(int hora) {
    struct Tono {
        int desde, hasta;
        int verde, azul;
    };
    // Both ends of a range count and the ranges do not overlap, so the order of the rows does not
    // matter. Hour 12 falls in 11 to 13 and gives green 128, blue 255; hour 3 has no row and gives
    // nullopt.
    static constexpr Tono tonos[] = {{6, 6, 20, 40},     {7, 7, 40, 80},     {8, 8, 100, 200},
                                     {9, 10, 110, 220},  {11, 13, 128, 255}, {14, 15, 110, 220},
                                     {16, 16, 100, 200}, {17, 17, 40, 80},   {18, 18, 20, 40}};
    for (const Tono& tono : tonos)
        if (hora >= tono.desde && hora <= tono.hasta)
            return Color{0, tono.verde / 255.0f, tono.azul / 255.0f, 1};
    return std::nullopt;
}

void ponAltura(const Ref<SceneObject>& objeto, float y) {
    if (!objeto) return;
    Vec3 p = objeto->transform().localPosition();
    objeto->transform().setLocalPosition({p.x, y, p.z});
}

void muestra(const Ref<SceneObject>& objeto, bool visible) {
    if (objeto) objeto->setActive(visible);
}

// The whole name must match, number and brackets included: numbers 1 to 4 are food, a fifth piece
// would need a higher limit here.
bool esComida(const std::string& nombre) {
    for (int i = 1; i <= 4; ++i)
        if (nombre == "ComidaPajaroVolador (" + std::to_string(i) + ")") return true;
    return false;
}

} // namespace

PlayerPajaroVolador::PlayerPajaroVolador() {
    // The text must be the same as the one given to invoke below, or the countdown would not go
    // on.
    registerCall("contadorIniciaJuego", &PlayerPajaroVolador::contadorIniciaJuego);
}

void PlayerPajaroVolador::start() {
    PosicionSolLunaHoraReal();
    // The upper bound is left out, so the draw is 0 or 1, the same two values that pick the hills
    // below.
    greenSnowHill = sorteo(engine().platform().random(), 0, 2);
    if (cerrosVerdesYNevados.size() >= 2) {
        muestra(cerrosVerdesYNevados[0], greenSnowHill == 0);
        muestra(cerrosVerdesYNevados[1], greenSnowHill == 1);
    }
    rg = sceneObject().getComponent<RigidBody2D>();
    contadorIniciaJuego();
}

// With the counter at 0, the calls at about 0, 0.4 and 0.8 seconds show 1, 2 and 3. The fourth, at
// about 1.2 seconds, finds 3 > 2, hides the screen and starts the play without booking another
// call.
void PlayerPajaroVolador::contadorIniciaJuego() {
    if (contadorRegresivo > 2) {
        muestra(pantallaContadorRegresivo, false);
        perdioUserPajaroVolador = false;
        if (rg) rg->setBodyType(Tipo::Dynamic);
        return;
    }
    ++contadorRegresivo;
    if (pantallaContadorRegresivo)
        if (auto* texto = pantallaContadorRegresivo->getComponentInChildren<Text>(true))
            texto->setText(std::to_string(contadorRegresivo));
    invoke("contadorIniciaJuego", 0.4f);
}

void PlayerPajaroVolador::PosicionSolLunaHoraReal() {
    Platform& servicios = engine().platform();
    Random& azar = servicios.random();
    // A single space means that no mode is chosen yet. The draw is kept in a class-wide field, so
    // later rounds use the same mode.
    if (horaRealSimulada == " ") horaRealSimulada = sorteo(azar, 0, 2) == 0 ? "HoraReal" : "HoraRandom";
    hora = horaRealSimulada == "HoraReal" ? servicios.dateTime().now().hour : sorteo(azar, 0, 24);

    // The sun peaks at noon and loses 2 units an hour: hour 12 gives 12, hour 6 gives 0, hour 0
    // gives -12. The moon takes the opposite height, so one is up while the other is down.
    float alturaSol = 12.0f - 2.0f * static_cast<float>(std::abs(hora - 12));
    ponAltura(sol, alturaSol);
    ponAltura(luna, -alturaSol);
    bool albor = hora >= 3 && hora <= 9;
    // Highest at hour 6 with height 0, and 4 units lower for each hour away: -12 at hours 3 and 9.
    // Outside those hours the object is hidden, so its height can stay as it was.
    if (albor) ponAltura(atardecer, -4.0f * static_cast<float>(std::abs(hora - 6)));
    if (mainCamera)
        if (std::optional<Color> cielo = colorDelCielo(hora)) mainCamera->setBackgroundColor(*cielo);

    muestra(atardecer, albor);
    bool dia = hora >= 6 && hora <= 17;
    // Comes after the table's colour, so black wins outside hours 6 to 17.
    if (!dia && mainCamera) mainCamera->setBackgroundColor(Color::black());
    muestra(estrellas, !dia);
}

void PlayerPajaroVolador::update() {
    sigueLaPausa();
    if (!perdioUserPajaroVolador && !pausaPajaroVolador && vidapajaroVolador) {
        RectTransform& barra = vidapajaroVolador->rect();
        Vec2 p = barra.anchoredPosition();
        // A bar that starts at 0 reaches -156 after 6.5 seconds at 24 units a second, the time the
        // parrot has between two meals.
        barra.setAnchoredPosition({p.x - hambrePorSegundo * deltaTime(), p.y});
    }
    bool interfazVisible = canvasInterfazPajaroVolador && canvasInterfazPajaroVolador->activeInHierarchy();
    if (!perdioUserPajaroVolador && !pausaPajaroVolador && !interfazVisible) leeLaEntrada();
    // Testing the flag here keeps the game over from running again in later frames, as the bar
    // stays past its limit.
    if (vidapajaroVolador && vidapajaroVolador->rect().anchoredPosition().x < hambreMaxima &&
        !perdioUserPajaroVolador)
        GameOverPajaroVolador();
}

// Signals other than the two tested leave pausaPajaroVolador as it was, so a pause lasts until
// NoPausa is seen.
void PlayerPajaroVolador::sigueLaPausa() {
    const std::string& pausa = ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
    if (pausa == SenalesCompartidas::NoPausa) {
        // After a game over the body has to stay static, so the end of a pause must not free it.
        if (rg && !perdioUserPajaroVolador) rg->setBodyType(Tipo::Dynamic);
        pausaPajaroVolador = false;
    } else if (pausa == SenalesCompartidas::Pausa) {
        if (rg) rg->setBodyType(Tipo::Static);
        pausaPajaroVolador = true;
    }
    // The countdown may make the body dynamic during a pause; this pins it again in each frame
    // while the pause holds.
    if (pausaPajaroVolador && rg) rg->setBodyType(Tipo::Static);
}

void PlayerPajaroVolador::leeLaEntrada() {
    Input* entrada = engine().system<Input>();
    if (!entrada) return;
    auto unToque = [entrada](Touch::Phase fase) {
        return entrada->touchCount() == 1 && entrada->touch(0).phase == fase;
    };
    // The first press gives a stronger push, 6 with the default fuerzaSalto of 5, and notes the
    // time from which a hold is measured.
    if (entrada->keyDown(Key::UpArrow) || unToque(Touch::Phase::Began)) {
        suena(sonidoSalta);
        planearPajaro = static_cast<float>(time());
        if (rg) rg->setVelocity({rg->velocity().x, fuerzaSalto * 1.2f});
        giraLasAlas(true);
    } else if (entrada->keyHeld(Key::UpArrow) || unToque(Touch::Phase::Stationary)) {
        // After 0.1 seconds of holding, the speed is set anew in each frame, so gravity cannot
        // build up and the parrot climbs steadily. The wait lets the stronger first push act
        // before this lower speed replaces it.
        if (static_cast<float>(time()) - planearPajaro > 0.1f && rg)
            rg->setVelocity({rg->velocity().x, fuerzaSalto});
        giraLasAlas(true);
    } else if (entrada->keyUp(Key::UpArrow) || unToque(Touch::Phase::Ended)) {
        planearPajaro = 0;
        giraLasAlas(false);
    }
    Vec3 p = transform().position();
    // Limits the place but not the speed, and keeps x and z.
    transform().setPosition({p.x, std::clamp(p.y, alturaMinima, alturaMaxima), p.z});
}

void PlayerPajaroVolador::giraLasAlas(bool abajo) {
    if (alaDerecha) alaDerecha->transform().setLocalRotation(abajo ? -90.0f : 0.0f);
    if (alaIzquierda) alaIzquierda->transform().setLocalRotation(abajo ? 90.0f : 0.0f);
}

void PlayerPajaroVolador::onTriggerEnter2D(Collider2D& other) {
    const std::string& nombre = other.objectName();
    if (nombre == "ObstaculoArriba" || nombre == "ObstaculoAbajo") {
        GameOverPajaroVolador();
    } else if (esComida(nombre)) {
        suena(sonidoCome);
        if (vidapajaroVolador) vidapajaroVolador->rect().setAnchoredPosition({0, 0});
        // The food is hidden, not destroyed, so the same object can be shown again.
        MueveObjetosPericoVolador::MuestraComida(other.sceneObject(), false);
    } else if (nombre == "DetectaPasoObstaculoGanaPunto") {
        suena(sonidoPunto);
        ++contadorPuntosPajaroVolador;
        if (textMarcadorPuntosPajaroVolador)
            textMarcadorPuntosPajaroVolador->setText(std::to_string(contadorPuntosPajaroVolador));
    }
}

void PlayerPajaroVolador::GameOverPajaroVolador() {
    suena(sonidoPierde);
    if (rg) rg->setBodyType(Tipo::Static);
    perdioUserPajaroVolador = true;
    muestra(pantallaResultadosPajaroVolador, true);
    const std::string clave(ClavesGuardado::RecordPajaroVoladorGame.nombre);
    // Has to come before the texts below, which show the record it returns.
    std::int32_t record = RecordDeJuego::Actualiza(clave, contadorPuntosPajaroVolador);
    RecordDeJuego::Anuncia(clave, contadorPuntosPajaroVolador, record);
    if (textRecordPajaroVolador) textRecordPajaroVolador->setText(std::to_string(record));
    if (textRecientePajaroVolador)
        textRecientePajaroVolador->setText(std::to_string(contadorPuntosPajaroVolador));
}

void PlayerPajaroVolador::suena(const Ref<SceneObject>& objeto) {
    if (!objeto) return;
    if (auto* sonido = objeto->getComponent<AudioPlayer>()) sonido->play();
}
