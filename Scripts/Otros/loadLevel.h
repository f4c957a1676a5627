#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/serialization/ClassMember.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"

#include <string>

// The behaviour of every button that changes scene: a press covers the screen
// through the overlay, waits the shared delay and loads the button's scene. It can
// push the current scene on the stored back stack or pop it to go back, charge the
// games' 10 coins, store a lesson's test group, or quit the app.
class loadLevel : public perico::Behaviour {
  public:
    static constexpr int precioJuegos = 10;

    std::string level = "LoadLevel";
    std::string camaraDeJuegoAactivar;
    bool SoloParaJuegosSilabas = false;
    bool guardaScenaDesdeDondeEntro = false;
    bool regresarScenaDondeEntro = false;
    perico::StringArray savedPaths;
    bool soloParaBotonJuegos = false;
    bool noInteractionInAllButtons = false;

    loadLevel();

    void awake() override;
    void lateUpdate() override;

    void cargarNivelDesdeBotonCanvas();
    void CloseAppWindowsPC();

    // Puts `escena` on top of the stored back stack: where the next back button returns.
    static void ApilaEscena(const std::string& escena);

  private:
    void CargaScene();
    void CierraAplicacion();

    void regresaAEscenaAnterior();
    void guardaEscenaActual();
    void cobraJuegos();
    std::string destinoConocido() const;
    static void reiniciaContadoresDeLeccion();

    perico::Ref<perico::Button> boton_;
    perico::Ref<perico::AudioPlayer> sonido_;
};
