#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"

#include <string>
#include <vector>

// The parrot of the flying game: a countdown, then it flies up while the child
// touches the screen (or holds the up arrow) and falls otherwise. Gaps between
// obstacles score, obstacles and hunger end the game; the sky follows the hour.
class PlayerPajaroVolador : public perico::Behaviour, public perico::ContactHandler {
  public:
    static constexpr float hambrePorSegundo = 24; // the hunger bar runs 24 units a second
    static constexpr float hambreMaxima = -156;   // past this the parrot starves
    static constexpr float alturaMinima = -4.45f;
    static constexpr float alturaMaxima = 4.4f;

    perico::Ref<perico::Camera> mainCamera;
    float fuerzaSalto = 5;
    // The game is over, or not yet started: true when the app starts.
    static inline perico::ClassWide<bool> perdioUserPajaroVolador{true};
    static inline perico::ClassWide<bool> pausaPajaroVolador{false};
    perico::Ref<perico::SceneObject> canvasInterfazPajaroVolador;
    perico::Ref<perico::SceneObject> vidapajaroVolador; // its RectTransform is the bar
    perico::Ref<perico::SceneObject> alaDerecha;
    perico::Ref<perico::SceneObject> alaIzquierda;
    perico::Ref<perico::SceneObject> pantallaContadorRegresivo;
    perico::Ref<perico::SceneObject> pantallaResultadosPajaroVolador;
    int contadorPuntosPajaroVolador = 0;
    perico::Ref<perico::Text> textRecordPajaroVolador;
    perico::Ref<perico::Text> textRecientePajaroVolador;
    perico::Ref<perico::Text> textMarcadorPuntosPajaroVolador;
    std::vector<perico::Ref<perico::SceneObject>> cerrosVerdesYNevados;
    perico::Ref<perico::SceneObject> sonidoPierde;
    perico::Ref<perico::SceneObject> sonidoCome;
    perico::Ref<perico::SceneObject> sonidoSalta;
    perico::Ref<perico::SceneObject> sonidoPunto;
    perico::Ref<perico::SceneObject> sol;
    perico::Ref<perico::SceneObject> luna;
    perico::Ref<perico::SceneObject> estrellas;
    perico::Ref<perico::SceneObject> atardecer;
    perico::Ref<perico::RigidBody2D> rg;
    // The scenery of this game: 0 green hills, 1 snowy hills.
    static inline perico::ClassWide<int> greenSnowHill{0};
    int contadorRegresivo = 0;
    float planearPajaro = 0;
    // The sky mode for the whole run: " " (not chosen yet), "HoraReal" or "HoraRandom".
    static inline perico::ClassWide<std::string> horaRealSimulada{" "};
    int hora = 0;

    PlayerPajaroVolador();

    void start() override;
    void update() override;
    void onTriggerEnter2D(perico::Collider2D& other) override;

    void GameOverPajaroVolador();
    void PosicionSolLunaHoraReal();

  private:
    void contadorIniciaJuego();
    void sigueLaPausa();
    void leeLaEntrada();
    void giraLasAlas(bool abajo);
    static void suena(const perico::Ref<perico::SceneObject>& objeto);
};
