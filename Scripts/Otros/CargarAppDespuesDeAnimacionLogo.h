#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace perico {
class InterfaceScaler;
}

// The start-up behaviour, on the root of the first scene's interface: after the
// logo it fits the interface to the screen (raising the scaler's match factor
// until the interface is at least 462 units high), writes the first-run
// defaults, shows the loading screen and loads the next scene.
class CargarAppDespuesDeAnimacionLogo : public perico::Behaviour {
  public:
    static constexpr float alturaMinima = 462;
    static constexpr float pasoDeAjuste = 0.0002f;
    // Steps taken before the factor the formula gives, so the fit is still seen to run.
    static constexpr float pasosDeMargen = 30;

    std::string NombreSceneAfterLogo = "Level";
    float TiempoParaCargarAPP = 0;
    perico::Ref<perico::SceneObject> pantallaCargaEscena;
    perico::Ref<perico::Text> cargando;
    perico::Ref<perico::Image> indicadorProgresoCarga;
    bool ajustarContenido = false;
    float adaptadorDeContenido = 0;
    float diferenciaParaAjustarContenido = 0;

    CargarAppDespuesDeAnimacionLogo();

    // The first-run appearance (background colour, letter case) of the child who
    // plays, where they have none yet: the start-up's, and a child's chosen after it.
    static void GuardaValoresDelNinoSiFaltan();

    void awake() override;
    void update() override;

  private:
    void LateStart();
    void showLoadingScreen();
    void LoadApp();

    float primerFactor() const;
    void ajustaUnPaso(float altura);
    void terminaAjuste();
    void muestraProgreso(float progreso);
    static void guardaColoresPrimeraVez();
    float alturaInterfaz() const;
    perico::InterfaceScaler& escalador() const;
};
