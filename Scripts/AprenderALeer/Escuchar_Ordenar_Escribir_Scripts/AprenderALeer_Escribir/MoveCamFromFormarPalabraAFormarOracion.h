#pragma once

#include "platform/animation/Curve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

// The "next" button between the stages of the Write test. It pops in when it
// appears; pressed, it slides the finished stage down out of view and the next
// one down into view from above, then removes the finished stage and itself. The
// button of the last stage shows the finish screen instead, sliding nothing.
//
// Positions are the groups' positions inside their parents, in layout units.
class MoveCamFromFormarPalabraAFormarOracion : public perico::Behaviour {
  public:
    // Where the next stage waits, above the view.
    static constexpr float alturaDeEspera = 1000;

    perico::Curve animBotonCambiaPrueba;
    float time = 0;
    bool animar = false;
    perico::Curve animCurvaPruebaTerminada;
    float timePT = 0;
    perico::Curve animCurvaPruebaAiniciar;
    float timePI = 0;
    // Set by scene.
    perico::Ref<perico::SceneObject> ObjetosPruebaAnteriorEscribir;
    perico::Ref<perico::SceneObject> ObjetosPruebaSiguienteEscribir;
    bool esBotonActivaPantallaTerminaPrueba = false;

    void awake() override;
    void onEnable() override;
    void update() override;

    // Bound to the button.
    void MuestraObjetosSiguientesAlterminarPrueba();
    // Restart the button's growth; slide the finished stage alone.
    void animBotonCambiaPruebaEscribir();
    void animOcultaObjetosPruebaTerminada();

  private:
    void animApareceObjetosPruebaAiniciar();
    void activaPantallaTerminaPrueba();
    void MoveCamToPositioEscribirOracion1();
    static void PonAltura(perico::SceneObject& objeto, float altura);

    perico::Ref<perico::Button> boton_;
    bool habilitado_ = false;
};
