#pragma once

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/PreguntaElNombreDeLasSilabasQueDebeTocar.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "platform/animation/Curve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

// One step of a tutorial: slides its pointing hand in a loop and, each frame,
// checks whether the child has done what the step shows; then it asks the
// sequencer for the next step. Which condition it checks is told by its scene
// and its name; the scene sets only the references its step watches.
class controlTextosDeAyudaUsarApp : public perico::Behaviour {
  public:
    static constexpr const char* nulo = "Null";
    static constexpr const char* usado = "Used";

    std::string nameActiveScene;
    std::string switchInProcess = nulo;

    // Set by scene.
    std::string nameHelp;
    bool followPosAnyObject = false;
    perico::Ref<perico::SceneObject> objectoToFollow;
    perico::Ref<perico::SceneObject> parentHelp;
    perico::Ref<perico::SceneObject> manoAanimar;
    bool animarPosicion = false;
    perico::Vec2 posStartMano;
    perico::Vec2 posEndMano;
    perico::Ref<perico::SceneObject> objectPosStart;
    perico::Ref<perico::SceneObject> objectPosEnd;
    float tiempoLoopAnim = 2;

    perico::Curve animMoveManoX;
    perico::Curve animMoveManoY;
    float time = 0;
    bool animar = false;

    // Welcome screen.
    perico::Ref<perico::Button> buttonWelcome;
    // Menu of tables and table of two.
    perico::Ref<MoveNivelesLeccionesDelPlaneta> mueveNivelesTablas;
    perico::Ref<perico::Scrollbar> scrollbarMenuTablas;
    perico::Ref<perico::Button> buttonTabla2;
    perico::Ref<perico::Text> textWriteAnswer;
    perico::Ref<perico::Button> buttonIgual;
    perico::Ref<perico::Button> buttonBorrador;
    perico::Ref<perico::Button> buttonPerico;
    perico::Ref<perico::Button> buttonActiveHelp;
    perico::Ref<perico::SceneObject> numMultiplicado;
    // A text, a button or an object, as the step needs.
    perico::Ref<perico::SceneObject> objectSentNoticeHelpUsed;
    std::vector<perico::Ref<perico::Button>> objectsToDesactive;
    // Solar system.
    perico::Ref<perico::SceneObject> containerLessonsInfo;
    perico::Ref<perico::Button> buttonPlaneta;
    // Neptune's lesson menu.
    perico::Ref<MoveNivelesLeccionesDelPlaneta> mueveNivelesNeptuno;
    perico::Ref<perico::Scrollbar> scrollbarNivelNeptuno;
    perico::Ref<perico::Button> buttonEscucharMaMeMiMoMu;
    // The first lesson's three tests.
    perico::Ref<perico::SceneObject> silabaEscucharMu;
    perico::Ref<perico::SceneObject> screenFinishTestEscuchar;
    perico::Ref<perico::Button> buttonContinuarEscuchar;
    perico::Ref<perico::SceneObject> silabaToDrag;
    // The touch stage: its parrot asks, question by question, for a syllable button.
    perico::Ref<PreguntaElNombreDeLasSilabasQueDebeTocar> preguntaSilabas;
    perico::Ref<perico::SceneObject> screenFinishTestOrdenar;
    perico::Ref<perico::Button> buttonContinuarOrdenar;
    perico::Ref<perico::SceneObject> pericoPreguntaSilabas;
    perico::Ref<perico::Image> silabaObjetivoPalabra;
    perico::Ref<perico::SceneObject> silabaToDragEscribirPalabra;
    perico::Ref<perico::Button> buttonPalabraMom;
    perico::Ref<perico::Button> buttonPalabraMimo;
    perico::Ref<perico::Button> buttonNextOracion;
    perico::Ref<perico::Button> buttonPericoDiceOracion;
    perico::Ref<perico::SceneObject> contenedorOracion1;

    controlTextosDeAyudaUsarApp();

    void start() override;
    void update() override;

    // A tutorial skipped midway gives back what its step had locked, so that the
    // screen it leaves works as it would have without help.
    void LiberaPantalla();
    // Back as it was built, for the tutorial to be played again.
    void Reinicia();

  private:
    void AnimaManoDeUnaPosAotra();
    void LoopAnimacion();
    void MueveMano();

    void AyudaWelcome();
    void AyudaSistemaSolar();
    void AyudaMenus();
    void AyudaLeccion();
    void AyudaEscuchar();
    void AyudaOrdenar();
    void AyudaEscribir();
    void AyudaTablaDelDos();

    // A stepped menu's first step: back to the start, then done once the child
    // has moved it one step on.
    void PasoDeMenu(MoveNivelesLeccionesDelPlaneta* menu, perico::Scrollbar* barra);
    void Fire();
    void FireAndHide();
    void Request();
    void RequestAndHide();
    void PanelOffScreen();
    void HideHand();
    void Keypad(bool on);
    bool esPaso(const char* nombre) const { return nameHelp == nombre; }
    bool libre() const { return switchInProcess == nulo; }
    bool textoDelAviso(const char* texto) const;
    // The touch stage has begun (its parrot is up), and how many questions are answered.
    bool etapaDeTocar() const;
    int respondidas() const;
    // The hand goes to the button of the syllable asked now.
    void SigueLaSilabaPreguntada();
    bool botonDelAvisoInteractuable() const;

    // How the step was built: what Reinicia puts back.
    struct Inicial {
        std::string nameHelp;
        bool followPosAnyObject = false;
        perico::Ref<perico::SceneObject> objectoToFollow;
        perico::Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    };
    void Recuerda();

    Inicial inicial_;
    bool recordado_ = false;
    bool activeNum4 = false;
    bool waitStopParrotSpeaks = false;
    bool botonVistoEncendido_ = false;
};
