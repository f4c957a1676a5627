#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/ContactHandler.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The parrot of the runner: the first touch (or up arrow) starts the run and the
// generators, later ones jump, with one more jump in the air. Each landing on a
// block scores 1, each item 5; speed and music pitch rise every 5 points.
class PericoControl : public perico::Behaviour, public perico::ContactHandler {
  public:
    static constexpr float gravedad = 3; // the body's gravity scale while running

    float velox = 1;
    std::vector<perico::Ref<perico::SceneObject>> scriptGeneradorBloques;
    std::vector<perico::Ref<perico::SceneObject>> scriptGeneradorItem;
    std::string claveEstrellaJuego;
    std::shared_ptr<const perico::AudioClip> jump;
    perico::Ref<perico::SceneObject> contenedorSonidoRun;
    perico::Ref<perico::SceneObject> sonidoItem;
    int funcionSonidoAleatoria = 0;
    float fuerzaSalto = 10;
    bool corre = false;
    bool enElSuelo = false;
    bool saltoDoble = false;
    // 1 once the game is over; 0 at each start.
    static inline perico::ClassWide<std::uint8_t> perdio{0};
    bool juegoEnPausa = false;
    float velocidadYPausaPericoRun = 0;
    perico::Ref<perico::Text> marcadorPuntajeActual;
    perico::Ref<perico::Text> puntajeMaximoGameOver;
    perico::Ref<perico::Text> PuntajeActualGameOver;
    perico::Ref<perico::SceneObject> screenGameOver;
    // The score; -1 at each start, so the first landing on the starting ground makes it 0.
    static inline perico::ClassWide<int> incrementadorPuntaje{-1};
    int playSoloUnaVez = 5;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const perico::Collision2D& collision) override;
    void onCollisionStay2D(const perico::Collision2D& collision) override;
    void onCollisionExit2D(const perico::Collision2D& collision) override;
    void onTriggerEnter2D(perico::Collider2D& other) override;

  private:
    void sigueLaPausa();
    void leeLaEntrada();
    void subeLaVelocidad();
    void terminaElJuego();
    bool pisaBloque(const perico::Collision2D& collision) const;
    void muestraPuntaje();
    bool haciaAtras() const { return funcionSonidoAleatoria == 1 || funcionSonidoAleatoria == 3; }

    bool anunciado_ = false;
};
