#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/physics/ContactHandler.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace perico {
class LineRenderer;
class AudioPlayer;
struct Touch;
} // namespace perico

// The snake's head: it glides in one of four directions, turns a quarter turn
// by a touch on either half of the screen or the arrow keys, doubles its speed
// while the touch or key is held, drags its body behind it, grows on food and
// ends the game on a wall or its own body, storing the best score.
class PlayerSnake : public perico::Behaviour, public perico::ContactHandler {
  public:
    // The snake, head first.
    std::vector<perico::Ref<perico::SceneObject>> bodyParts;
    float speed = 1;
    float speedBodySnake = 0;
    // Copies of it are the parts that food adds, named "SnakePart(Clone)".
    perico::Ref<perico::SceneObject> bodyPrefab;
    perico::Ref<perico::SceneObject> curBodyPart;
    perico::Ref<perico::SceneObject> prevBodyPart;
    // The game-over panel: while it shows, the snake neither moves nor listens.
    perico::Ref<perico::SceneObject> canvasInterfazSnake;
    // "Derecha", "Izquierda", "Arriba", "Abajo", or empty while the snake waits.
    std::string dirMove;
    static inline perico::ClassWide<bool> perdioUser{false};
    perico::Ref<perico::Text> marcadorComidas;
    int contadorComidas = 0;
    bool pausaSnake = false;
    // Length of the stripes of one colour.
    int cantidadpartesColorDiferente = 0;
    float turboSnake = 0;
    // Time of the last turn, in seconds since the app started.
    float activaTurboSnake = 0;
    // Element 0 the losing sound, element 1 the eating sound.
    std::vector<std::shared_ptr<const perico::AudioClip>> sonidoLoseAndEatSnake;
    bool permiteGuardarDatos = true;
    // Their objects' names are the stored keys they show at start.
    perico::Ref<perico::Text> puntosRecord;
    perico::Ref<perico::Text> puntosRecientes;
    perico::Color colorPartesSnake{0, 0, 0, 0};

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(perico::Collider2D& other) override;

    void AddBodyPart();
    void GuardaMuestraPuntos();

  private:
    bool enJuego() const;
    void sigueLaPausa();
    void gira();
    void ajustaVelocidad();
    void Move();
    void sonido(std::size_t cual);
    bool toqueQueGira(const perico::Touch& toque) const;
    perico::Color colorDeLaCabeza() const;

    perico::Ref<perico::LineRenderer> linea_;
    perico::Ref<perico::AudioPlayer> audio_;
};
