/*
 * Moves the snake and decides when it eats or dies. update follows the pause signal, turns dirMove
 * and switches the turbo; fixedUpdate then moves the head, and Move draws the body and the line
 * after it. onTriggerEnter2D grows the snake on food, telling ControladorDeComidaSnake the name,
 * and sets perdioUser on a wall or a bite. The next update sees that flag and saves the score
 * once, guarded by permiteGuardarDatos.
 */
#include "Scripts/Juegos/JuegoSnake/PlayerSnake.h"

#include "Scripts/Juegos/JuegoSnake/ControladorDeComidaSnake.h"
#include "Scripts/Juegos/RecordDeJuego.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/services/Clock.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/UiSystem.h"
#include "platform/world/LineRenderer.h"
#include "platform/world/SpriteRenderer.h"

#include <algorithm>
#include <array>

using perico::Key;
using perico::Touch;
using perico::Vec3;

namespace {

constexpr std::size_t sonidoPierde = 0;
constexpr std::size_t sonidoCome = 1;
// Seconds a turn has to be held before the turbo starts, so a short tap turns at normal speed.
constexpr float esperaTurbo = 0.1f;
// With fewer entries than this in bodyParts, touching a grown part does no harm.
constexpr std::size_t partesQueMuerden = 4;

constexpr std::array<std::string_view, 3> comidas{"ComidaSnakeUno", "ComidaSnakeDos", "ComidaSnakeTres"};
constexpr std::array<std::string_view, 4> paredes{"ParedSnakeArriba", "ParedSnakeAbajo", "ParedSnakeDerecha",
                                                  "ParedSnakeIzquierda"};
constexpr std::string_view parteCreada = "SnakePart(Clone)";

struct Giro {
    std::string_view rumbo, derecha, izquierda;
};

// Turns are relative to the heading: a right turn while going right leads down, then left, then
// up. No row leads straight back. The last row serves a snake that has not set off yet, whose
// first turn picks the side directly.
constexpr std::array<Giro, 5> giros{{
    {"Derecha", "Abajo", "Arriba"},
    {"Abajo", "Izquierda", "Derecha"},
    {"Izquierda", "Arriba", "Abajo"},
    {"Arriba", "Derecha", "Izquierda"},
    {"", "Derecha", "Izquierda"},
}};

Vec3 direccion(const std::string& rumbo) {
    if (rumbo == "Derecha") return {1, 0, 0};
    if (rumbo == "Izquierda") return {-1, 0, 0};
    if (rumbo == "Arriba") return {0, 1, 0};
    if (rumbo == "Abajo") return {0, -1, 0};
    // A heading outside the four gives a zero step, so the head stays where it is.
    return {};
}

template <std::size_t N>
bool esUnoDe(const std::string& nombre, const std::array<std::string_view, N>& nombres) {
    return std::find(nombres.begin(), nombres.end(), nombre) != nombres.end();
}

perico::Color colorDe(const perico::SceneObject& objeto) {
    const auto* dibujo = objeto.getComponent<perico::SpriteRenderer>();
    return dibujo ? dibujo->color() : perico::Color::white();
}

void pinta(perico::SceneObject& objeto, const perico::Color& color) {
    if (auto* dibujo = objeto.getComponent<perico::SpriteRenderer>()) dibujo->setColor(color);
}

void muestraGuardado(const perico::Ref<perico::Text>& texto) {
    // The name of the text object is itself the key of the saved value, so renaming the object
    // changes what it shows.
    if (texto) texto->setText(std::to_string(SaveOpenPlayerData::GetInt(texto->objectName())));
}

} // namespace

perico::Color PlayerSnake::colorDeLaCabeza() const {
    return colorDe(sceneObject());
}

void PlayerSnake::start() {
    linea_ = sceneObject().getComponent<perico::LineRenderer>();
    audio_ = sceneObject().getComponent<perico::AudioPlayer>();
    // Both rates derive from speed: 4 gives a turbo of 8 and a body rate of 1.
    turboSnake = speed * 2;
    speedBodySnake = speed * 0.25f;
    muestraGuardado(puntosRecord);
    muestraGuardado(puntosRecientes);
    // Draws 2 to 9, the number of parts after which the body's colour changes.
    cantidadpartesColorDiferente = engine().platform().random().range(2, 10);
    perdioUser = false;
    const perico::Color cabeza = colorDeLaCabeza();
    if (linea_) {
        linea_->setStartColor(cabeza);
        linea_->setEndColor(cabeza);
        linea_->setPositionCount(static_cast<int>(bodyParts.size()));
    }
    for (const auto& parte : bodyParts)
        if (parte) pinta(*parte, cabeza);
    // Puts the line's points in place before the first step; the head itself does not move here.
    Move();
}

bool PlayerSnake::enJuego() const {
    return !perdioUser && !pausaSnake && !(canvasInterfazSnake && canvasInterfazSnake->activeInHierarchy());
}

void PlayerSnake::update() {
    sigueLaPausa();
    if (enJuego()) {
        gira();
        ajustaVelocidad();
    }
    // Stands outside the enJuego test because perdioUser makes that false.
    if (permiteGuardarDatos && perdioUser) {
        GuardaMuestraPuntos();
        permiteGuardarDatos = false;
    }
}

void PlayerSnake::sigueLaPausa() {
    const std::string& pausa = ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
    if (pausa == SenalesCompartidas::NoPausa)
        pausaSnake = false;
    else if (pausa == SenalesCompartidas::Pausa)
        pausaSnake = true;
}

// A finger that lands on a button (the pause or the back button) presses the
// button and does not steer.
bool PlayerSnake::toqueQueGira(const Touch& toque) const {
    if (toque.phase != Touch::Phase::Began) return false;
    const perico::UiSystem* interfaz = engine().system<perico::UiSystem>();
    // A hit means that the finger is on the interface. With no interface system there is nothing
    // to press, so the touch steers.
    return !interfaz || !interfaz->raycast(toque.position);
}

void PlayerSnake::gira() {
    const perico::Input* entrada = engine().system<perico::Input>();
    if (!entrada) return;
    bool derecha = entrada->keyDown(Key::RightArrow);
    bool izquierda = entrada->keyDown(Key::LeftArrow);
    if (entrada->touchCount() == 1 && toqueQueGira(entrada->touch(0))) {
        // The pixel columns from the middle one on are the right half: every touch turns.
        const bool enLaDerecha = entrada->touch(0).position.x >= engine().screenSize().x / 2;
        derecha = derecha || enLaDerecha;
        izquierda = izquierda || !enLaDerecha;
    }
    if (!derecha && !izquierda) return;
    // ajustaVelocidad measures the hold from this moment.
    activaTurboSnake = static_cast<float>(time());
    for (const Giro& giro : giros) {
        if (giro.rumbo != dirMove) continue;
        // The right turn wins when both sides are pressed in one frame.
        dirMove = std::string(derecha ? giro.derecha : giro.izquierda);
        // Going on with the loop could match the new heading in a later row and turn twice:
        // Derecha becomes Abajo, and the next row would make that Izquierda.
        return;
    }
}

void PlayerSnake::ajustaVelocidad() {
    const perico::Input* entrada = engine().system<perico::Input>();
    if (!entrada) return;
    const bool unDedo = entrada->touchCount() == 1;
    const bool sostenido = entrada->keyHeld(Key::LeftArrow) || entrada->keyHeld(Key::RightArrow) ||
                           (unDedo && entrada->touch(0).phase == Touch::Phase::Stationary);
    const bool soltado = entrada->keyUp(Key::LeftArrow) || entrada->keyUp(Key::RightArrow) ||
                         (unDedo && entrada->touch(0).phase == Touch::Phase::Ended);
    // With speed 4 at the start, holding past 0.1 seconds gives 8 for the head and 2 for the body
    // rate, so the body keeps up.
    if (sostenido && static_cast<float>(time()) - activaTurboSnake > esperaTurbo) {
        speed = turboSnake;
        speedBodySnake = turboSnake * 0.25f;
    } else if (soltado) {
        // turboSnake is twice the starting speed, so half of it restores that speed. Working from
        // turboSnake, not from the current speed, keeps repeated switches from drifting.
        speed = turboSnake * 0.5f;
        speedBodySnake = speed * 0.25f;
    }
}

void PlayerSnake::fixedUpdate() {
    // The snake rests until the first turn gives it a heading.
    if (!enJuego() || dirMove.empty()) return;
    const float paso = static_cast<float>(perico::Clock::fixedStep);
    perico::Transform& cabeza = transform();
    // Speed is in units a second, so it is scaled by the length of the physics step.
    cabeza.setPosition(cabeza.position() + direccion(dirMove) * (speed * paso));
    Move();
}

// Each part closes on the one before it by a fraction of the way: the body
// trails the head in a smooth curve.
void PlayerSnake::Move() {
    const float paso = static_cast<float>(perico::Clock::fixedStep);
    // Above 1 a part would overshoot the one it follows, and below 0 it would move away.
    const float t = std::clamp(speedBodySnake * paso, 0.0f, 1.0f);
    const Vec3 cabeza = transform().position();
    // Runs from front to back, so from the second follower on, a part heads for the place its
    // leader has just taken. Entry 0 is followed but not moved here.
    for (std::size_t i = 1; i < bodyParts.size(); ++i) {
        curBodyPart = bodyParts[i];
        prevBodyPart = bodyParts[i - 1];
        if (!curBodyPart || !prevBodyPart) continue;
        perico::Transform& parte = curBodyPart->transform();
        const Vec3 antes = parte.position();
        // The line may have fewer points than the body has parts; such parts still move but set no
        // point.
        if (linea_ && static_cast<int>(i) < linea_->positionCount()) {
            linea_->setPosition(0, cabeza);
            linea_->setPosition(static_cast<int>(i), antes);
        }
        const Vec3 destino = prevBodyPart->transform().position();
        // x and y close on the part in front, while z closes on the head. With t = 0.25, a part at
        // x 0 behind one at x 2 moves to 0.5.
        parte.setPosition({antes.x + (destino.x - antes.x) * t, antes.y + (destino.y - antes.y) * t,
                           antes.z + (cabeza.z - antes.z) * t});
    }
}

void PlayerSnake::onTriggerEnter2D(perico::Collider2D& other) {
    const std::string& nombre = other.objectName();
    if (esUnoDe(nombre, comidas)) {
        sonido(sonidoCome);
        ControladorDeComidaSnake::nombreComidaSnake = nombre;
        const std::size_t n = bodyParts.size();
        // With a draw of 5, the food eaten at 5, 10 or 15 parts gives its colour to the parts that
        // follow. This must come before AddBodyPart, which uses the colour and changes the count.
        // The test above 0 also prevents a division by zero.
        if (cantidadpartesColorDiferente > 0 &&
            n % static_cast<std::size_t>(cantidadpartesColorDiferente) == 0)
            colorPartesSnake = colorDe(other.sceneObject());
        ++contadorComidas;
        if (marcadorComidas) marcadorComidas->setText(std::to_string(contadorComidas));
        AddBodyPart();
    } else if (nombre == parteCreada && bodyParts.size() >= partesQueMuerden) {
        perdioUser = true;
    }
    if (esUnoDe(nombre, paredes)) perdioUser = true;
    if (perdioUser) {
        sonido(sonidoPierde);
        // The visible canvas also makes enJuego false, a second stop besides perdioUser.
        if (canvasInterfazSnake) canvasInterfazSnake->setActive(true);
    }
}

void PlayerSnake::AddBodyPart() {
    // Without a template or a last part to start from, the snake does not grow, though the food
    // has been counted.
    if (!bodyPrefab || bodyParts.empty() || !bodyParts.back()) return;
    const std::size_t n = bodyParts.size();
    const perico::Transform& ultima = bodyParts.back()->transform();
    perico::SceneObject& parte = engine().instantiate(*bodyPrefab);
    // The new part starts on top of the last one and falls behind as Move draws the body along.
    parte.transform().setPosition(ultima.position());
    parte.transform().setRotation(ultima.rotation());
    parte.setActive(true);
    // n is the new part's index: with a draw of 5, indexes below 5 match the head and index 5 is
    // the first with a food's colour.
    pinta(parte,
          n < static_cast<std::size_t>(cantidadpartesColorDiferente) ? colorDeLaCabeza() : colorPartesSnake);
    bodyParts.emplace_back(parte);
    if (!linea_) return;
    linea_->setPositionCount(static_cast<int>(bodyParts.size()));
    // The new point must exist before it is set, hence the count first. It starts at the place of
    // the former last part, so the line does not jump elsewhere until the next Move.
    linea_->setPosition(static_cast<int>(n), bodyParts[n - 1]->transform().position());
}

void PlayerSnake::GuardaMuestraPuntos() {
    // Uses the record that Actualiza returns, so the text matches it after a new best too.
    const std::int32_t record =
        RecordDeJuego::Actualiza(std::string(ClavesGuardado::RecordSnakeGame.nombre), contadorComidas);
    if (puntosRecord) puntosRecord->setText(std::to_string(record));
    if (puntosRecientes) puntosRecientes->setText(std::to_string(contadorComidas));
}

void PlayerSnake::sonido(std::size_t cual) {
    // A missing player or a list too short for the index means silence.
    if (!audio_ || cual >= sonidoLoseAndEatSnake.size()) return;
    audio_->setClip(sonidoLoseAndEatSnake[cual]);
    audio_->setLoop(false);
    audio_->play();
}
