#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"

#include <cstdint>

// A coloured object that floats and bounces inside the welcome screen. A touch
// pushes it and plays its sound; a wall contact speeds it up and changes its
// colour. One that carries a spinning planet becomes a still planet at its 16th
// touch. Touches over all of them step the welcome layout (2, 6, 12, 20 touches).
class CambiaColoresBarrasWelcome : public perico::Behaviour,
                                   public perico::PointerHandler,
                                   public perico::ContactHandler {
  public:
    static constexpr std::uint8_t toquesParaPlaneta = 16;
    static constexpr float impulsoToque = 30;
    static constexpr float impulsoPared = 10;

    // The horizontal velocity of the object last touched for the first time.
    static inline perico::ClassWide<float> direccionMoveObjeto{0};
    // Touches on all these objects since the last layout step.
    static inline perico::ClassWide<std::int32_t> contadorToquesEnObjetos{0};

    perico::Ref<perico::SceneObject> activaImagenPlanetaCollisionador;
    perico::Ref<perico::SceneObject> desactivaPlanetaGirando;
    bool trueBoxCollider2DfalseCircleCollider2D = false;
    bool tocoObjetoprimeraVez = false;
    float x = 0;
    float y = 0;
    perico::Ref<perico::SceneObject> canvasBotonesWelcome;
    perico::Ref<perico::SceneObject> mainCamara;
    std::uint8_t contadorToquesparaCambiarImagenObjeto = 0;
    bool allowPlaySound = true;

    CambiaColoresBarrasWelcome();

    void awake() override;
    void onEnable() override;

    bool handlesPointer(perico::PointerEventType type) const override;
    void onPointer(perico::PointerEventType type, const perico::PointerEvent& event) override;
    void onCollisionEnter2D(const perico::Collision2D& collision) override;

  private:
    void permiteReproducirSonido();

    void cuentaToquePlaneta();
    void convierteEnPlanetaQuieto();
    static void pasoDeDisposicion(perico::SceneObject* canvas, perico::SceneObject* camara);
    void empujaAlTocar();
    // Adds `impulso` to each velocity component in the direction it already has.
    void empujaEnSuDireccion(float impulso);
    void aplicaImpulso();
    perico::Color colorAleatorio(float alpha) const;

    perico::Ref<perico::Image> imagen_;
    perico::Ref<perico::RigidBody2D> cuerpo_;
    perico::Ref<perico::AudioPlayer> sonido_;
    bool activado_ = false;
};
