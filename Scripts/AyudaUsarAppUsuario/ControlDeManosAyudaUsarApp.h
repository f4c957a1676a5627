#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <string>
#include <vector>

// The sequencer of one tutorial: shows its steps one at a time, each until the
// step says the child has done it, and stores how many are done, so that a
// finished or skipped tutorial never comes back.
class ControlDeManosAyudaUsarApp : public perico::Behaviour {
  public:
    // Raised by a step that has been done; read and cleared each frame.
    static inline perico::ClassWide<bool> activarSiguienteManoAyuda{false};
    static inline perico::ClassWide<float> retrasoNexAyuda{0};

    // Set by scene.
    std::vector<perico::Ref<perico::SceneObject>> manosAyuda;
    perico::Ref<perico::SceneObject> buttonOmitirAyuda;
    std::string claveGuardaManosAyudaUsadas;
    perico::Ref<perico::SceneObject> verifyCanvasEscucharOrdenarEscribirIsActived;
    bool esEscenaMaMeMiMoMu = false;

    ControlDeManosAyudaUsarApp();

    void start() override;
    void update() override;

    // Bound to the skip button: the tutorial counts as done.
    void OmitirAyuda();

  private:
    void LateStart();
    void LateActiveHelp();
    void activaSiguienteAyudaConRetraso();

    int pasos() const { return static_cast<int>(manosAyuda.size()); }
    int contador() const;
    void guardaContador(int valor);
    void muestraOmitir();
    void desactivaHasta(int contador);
    void activa(int indice, bool activo);
    void destruye();
};
