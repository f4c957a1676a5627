#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// Moves its object round an ellipse about the sun, twenty ticks a second through
// a delayed call of itself, unless the parent chose a still background. In the
// settings scene it follows that choice live.
class RotacionDePlanetas : public perico::Behaviour {
  public:
    // What "DynamicStaticBackground" holds for a still background.
    static constexpr const char* fondoEstatico = "Static";
    static constexpr float intervaloGiro = 0.05f;

    // Set by scene.
    bool RotarCamara = false; // draw the radii at random
    float a = 1;
    float b = 1;
    float velocidadGiro = 1;
    float MultiplicadorDelAlpha = 1;
    perico::Ref<perico::SceneObject> sol;

    float alpha = 0;
    float X = 0;
    float Y = 0;

    RotacionDePlanetas();

    void start() override;

  private:
    void rotarPlanetas();
    void staticOrDynamicBackground();
    void planetsRotation();
    void CalculaPosicion();
    static bool fondoQuieto();
};
