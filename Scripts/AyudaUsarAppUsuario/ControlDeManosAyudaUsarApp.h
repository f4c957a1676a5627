#pragma once

#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <string>
#include <vector>

// The sequencer of one tutorial: shows its steps one at a time, each until the
// step says the child has done it, and stores how many are done, so that a
// finished or skipped tutorial never comes back. A step shows (and speaks) only
// on a screen the child can see: not under a notice that covers it, nor while
// the scene-load cover is up; a step due then waits, for the next visit if the
// screen is going. Once done or skipped, the tutorial's "?" button plays it again
// from its first step whenever it is wanted (a second child, a child who
// skipped it), storing nothing about the first use.
class ControlDeManosAyudaUsarApp : public perico::Behaviour {
  public:
    // Raised by a step that has been done; read and cleared each frame.
    static inline perico::ClassWide<bool> activarSiguienteManoAyuda{false};
    static inline perico::ClassWide<float> retrasoNexAyuda{0};

    // Set by scene.
    std::vector<perico::Ref<perico::SceneObject>> manosAyuda;
    perico::Ref<perico::SceneObject> buttonOmitirAyuda;
    // Set by scene: the "?" button, on a canvas of its own; none, and a done tutorial goes for good.
    perico::Ref<perico::SceneObject> buttonAyudaOtraVez;
    std::string claveGuardaManosAyudaUsadas;
    perico::Ref<perico::SceneObject> verifyCanvasEscucharOrdenarEscribirIsActived;
    bool esEscenaMaMeMiMoMu = false;
    // Set by scene: what may cover the screen before the steps (a notice); gone or hidden, it covers nothing.
    perico::Ref<perico::SceneObject> avisoQueCubre;
    // Set by scene: the screen's options menu, whose veil the steps go under while it is open.
    perico::Ref<ApareceDesapareceAjustesPlanetas> menuDeOpciones;

    ControlDeManosAyudaUsarApp();

    void start() override;
    void update() override;

    // Bound to the skip button: the tutorial counts as done.
    void OmitirAyuda();
    // Bound to the "?" button: the tutorial again from its first step.
    void AyudaOtraVez();

  private:
    void LateStart();
    void LateActiveHelp();
    void activaSiguienteAyudaConRetraso();

    int pasos() const { return static_cast<int>(manosAyuda.size()); }
    int contador() const;
    void guardaContador(int valor);
    void muestraOmitir();
    // Shows the step now, or once the screen is uncovered.
    void muestra(int indice) {
        pendiente_ = indice;
        muestraSiSeVe();
    }
    void muestraSiSeVe();
    bool cubierta() const;
    // The step showing hides under the options menu while it is open, and comes back after.
    void VigilaMenuDeOpciones();
    void desactivaHasta(int contador);
    void activa(int indice, bool activo);
    void destruye();
    // Done for this visit: out of sight, with its "?" ready.
    void termina();
    bool grupoDeEstaVisita() const;

    int pendiente_ = -1;
    bool bajoElMenu_ = false;
    // While it plays again, its count lives here and the stored one stays as it was.
    bool repaso_ = false;
    int contadorRepaso_ = 0;
};
