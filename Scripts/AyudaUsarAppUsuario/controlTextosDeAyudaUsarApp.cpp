/*
 * Plays one step of a tutorial: it moves the pointing hand and watches, frame by frame, for the
 * sign that the child has done what the step asks. update() picks the watch by the scene's name,
 * and the watch picks its branch by nameHelp. While it waits, a step may lock buttons or push its
 * panel out of sight, and a later step often hands back what an earlier one locked. A finished
 * step raises the flag shared with ControlDeManosAyudaUsarApp, which counts it and shows the next.
 * Recuerda() has to run before the step changes anything, since Reinicia() restores from it.
 */
#include "Scripts/AyudaUsarAppUsuario/controlTextosDeAyudaUsarApp.h"

#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "Scripts/AyudaUsarAppUsuario/ControlDeManosAyudaUsarApp.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Otros/loadLevel.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

namespace {

// Where a panel goes to be out of sight while its step goes on.
constexpr perico::Vec3 fueraDePantalla{2000, 2000, 0};
// Below this y the quiz's multiplication has come down into place.
constexpr float multiplicacionEnSuSitio = -180;
// Looked up by name in the scene, so the key's object must be called exactly this.
constexpr const char* teclaCuatro = "ButtonTeclaNumero (4)";

// A missing button does not count as off, so it can never finish a step by itself.
bool apagado(const perico::Ref<perico::Button>& boton) {
    return boton && !boton->enabled();
}
bool interactuable(const perico::Ref<perico::Button>& boton) {
    return boton && boton->interactable();
}
void interactuable(const perico::Ref<perico::Button>& boton, bool valor) {
    if (boton) boton->setInteractable(valor);
}
// The reference must be set: callers test it before asking for the scale.
float escalaX(const perico::Ref<perico::SceneObject>& objeto) {
    return objeto->transform().localScale().x;
}
bool activo(const perico::Ref<perico::SceneObject>& objeto) {
    return objeto && objeto->activeInHierarchy();
}
// "Gone" counts as inactive: a placed or touched syllable may be destroyed.
bool inactivo(const perico::Ref<perico::SceneObject>& objeto) {
    return !objeto || !objeto->activeInHierarchy();
}

perico::Image* imagenDe(const perico::Ref<perico::Button>& boton) {
    return boton ? boton->sceneObject().getComponent<perico::Image>() : nullptr;
}
// An image that is no raycast target gets no touches, which blocks its button without changing the
// button's interactable state.
void tomaToques(perico::Image* imagen, bool valor) {
    if (imagen) imagen->setRaycastTarget(valor);
}

} // namespace

controlTextosDeAyudaUsarApp::controlTextosDeAyudaUsarApp() {
    registerCall("LoopAnimacion", &controlTextosDeAyudaUsarApp::LoopAnimacion);
}

void controlTextosDeAyudaUsarApp::start() {
    // Taken before the panel is moved or the name cleared, so that a replay finds the step as the
    // scene set it.
    Recuerda();
    nameActiveScene = engine().activeSceneName();
    if (animarPosicion) AnimaManoDeUnaPosAotra();
}

// Between two objects (a tile and the box it goes to, under different parents)
// the hand slides over the screen from one to the other, wherever they are now.
void controlTextosDeAyudaUsarApp::AnimaManoDeUnaPosAotra() {
    const bool entreObjetos = objectPosStart && objectPosEnd;
    if (entreObjetos) {
        // Here the curves hold no positions but the share of the way, 0 at the first object and 1
        // at the second; MueveMano() reads only the X curve for it.
        posStartMano = {0, 0};
        posEndMano = {1, 1};
    }
    // The slide itself takes one second; tiempoLoopAnim decides when it starts over.
    animMoveManoX = perico::Curve::easeInOut(0, posStartMano.x, 1, posEndMano.x);
    animMoveManoY = perico::Curve::easeInOut(0, posStartMano.y, 1, posEndMano.y);
    animar = true;
    invoke("LoopAnimacion", tiempoLoopAnim);
}

// Puts the hand back at its start at once and schedules itself again, so the loop goes on from a
// single first call.
void controlTextosDeAyudaUsarApp::LoopAnimacion() {
    time = 0;
    MueveMano();
    invoke("LoopAnimacion", tiempoLoopAnim);
}

void controlTextosDeAyudaUsarApp::MueveMano() {
    if (!manoAanimar) return;
    if (!objectPosStart || !objectPosEnd) {
        manoAanimar->rect().setAnchoredPosition({animMoveManoX.evaluate(time), animMoveManoY.evaluate(time)});
        return;
    }
    // Both ends are read on every call, so the hand keeps up with objects that move. Between x 100
    // and x 300, a curve value of 0.5 puts it at 200.
    const perico::Vec3 desde = objectPosStart->transform().position();
    const perico::Vec3 hasta = objectPosEnd->transform().position();
    manoAanimar->transform().setPosition(desde + (hasta - desde) * animMoveManoX.evaluate(time));
}

void controlTextosDeAyudaUsarApp::update() {
    if (animar) {
        time += deltaTime();
        MueveMano();
    }
    // Comes after the slide, so following an object wins when both are on.
    if (followPosAnyObject && objectoToFollow && manoAanimar)
        manoAanimar->transform().setPosition(objectoToFollow->transform().position());

    // In a scene not named here the step only animates its hand, and something else has to finish
    // it.
    if (nameActiveScene == NombresDeEscenas::WELCOME)
        AyudaWelcome();
    else if (nameActiveScene == NombresDeEscenas::MenuTablas ||
             nameActiveScene == NombresDeEscenas::NivelNeptuno)
        AyudaMenus();
    else if (nameActiveScene == NombresDeEscenas::TablaDelDos)
        AyudaTablaDelDos();
    else if (nameActiveScene == NombresDeEscenas::SistemaSolar)
        AyudaSistemaSolar();
    else if (nameActiveScene == NombresDeEscenas::LeccionMaMeMiMoMu)
        AyudaLeccion();
}

// Marks the step as used and raises the flag that ControlDeManosAyudaUsarApp::update() reads and
// clears. The libre() check keeps a condition that stays true over many frames from counting more
// than one step.
void controlTextosDeAyudaUsarApp::Fire() {
    if (!libre()) return;
    switchInProcess = usado;
    ControlDeManosAyudaUsarApp::activarSiguienteManoAyuda = true;
}

void controlTextosDeAyudaUsarApp::FireAndHide() {
    // Checked here as well as in Fire(), whose early return would not stop the step from being
    // hidden.
    if (!libre()) return;
    Fire();
    sceneObject().setActive(false);
}

// Raises the flag with no check of its own. A caller has to prevent a second request by hiding the
// step, clearing nameHelp or marking switchInProcess, or the tutorial would skip steps.
void controlTextosDeAyudaUsarApp::Request() {
    ControlDeManosAyudaUsarApp::activarSiguienteManoAyuda = true;
}

void controlTextosDeAyudaUsarApp::RequestAndHide() {
    sceneObject().setActive(false);
    Request();
    // With its name gone the step matches no branch any more; Reinicia() gives the name back for a
    // replay.
    nameHelp = nulo;
}

void controlTextosDeAyudaUsarApp::PanelOffScreen() {
    if (!parentHelp) return;
    perico::RectTransform& panel = parentHelp->rect();
    // Bringing both anchors to one point frees the panel's size from its parent's, so a size is
    // set explicitly before the move. The step stays active and goes on watching; only its panel
    // is out of sight.
    panel.setAnchors({1, 1}, {1, 1});
    panel.setPivot({0, 0});
    panel.setSize(engine().screenSize());
    panel.sceneObject().transform().setPosition(fueraDePantalla);
}

void controlTextosDeAyudaUsarApp::HideHand() {
    if (manoAanimar) manoAanimar->setActive(false);
}

// Only a button seen switched on counts: once one button starts a scene change
// every button is off, and the next step must wait for the next visit.
void controlTextosDeAyudaUsarApp::LiberaPantalla() {
    // A step skipped midway never reaches the code that would hand these controls back, so they
    // are given back here, before the tutorial ends.
    tomaToques(imagenDe(buttonPerico), true);
    interactuable(buttonActiveHelp, true);
    interactuable(buttonPalabraMom, true);
    interactuable(buttonPalabraMimo, true);
    if (perico::SceneObject* cuatro =
            nameActiveScene == NombresDeEscenas::TablaDelDos ? engine().find(teclaCuatro) : nullptr)
        tomaToques(cuatro->getComponent<perico::Image>(), true);
}

void controlTextosDeAyudaUsarApp::Recuerda() {
    // Only the first call records. A later one could take a panel already off the screen for its
    // proper place.
    if (recordado_) return;
    recordado_ = true;
    inicial_.nameHelp = nameHelp;
    inicial_.followPosAnyObject = followPosAnyObject;
    inicial_.objectoToFollow = objectoToFollow;
    if (!parentHelp) return;
    const perico::RectTransform& panel = parentHelp->rect();
    inicial_.anchorMin = panel.anchorMin();
    inicial_.anchorMax = panel.anchorMax();
    inicial_.pivot = panel.pivot();
    inicial_.sizeDelta = panel.sizeDelta();
    inicial_.anchoredPosition = panel.anchoredPosition();
}

// A step never shown has nothing to put back.
void controlTextosDeAyudaUsarApp::Reinicia() {
    if (!recordado_) return;
    nameHelp = inicial_.nameHelp;
    // Together with the name, this lets a step that was already used finish again.
    switchInProcess = nulo;
    followPosAnyObject = inicial_.followPosAnyObject;
    objectoToFollow = inicial_.objectoToFollow;
    activeNum4 = waitStopParrotSpeaks = botonVistoEncendido_ = false;
    if (manoAanimar) manoAanimar->setActive(true);
    if (!parentHelp) return;
    perico::RectTransform& panel = parentHelp->rect();
    // Anchors and pivot go first, because the size delta and the anchored position are measured
    // against them.
    panel.setAnchors(inicial_.anchorMin, inicial_.anchorMax);
    panel.setPivot(inicial_.pivot);
    panel.setSizeDelta(inicial_.sizeDelta);
    panel.setAnchoredPosition(inicial_.anchoredPosition);
}

// Every button goes off for any scene change: the step is done only when the scene
// on its way is its own button's (the parents' gate opening the editor is not it).
void controlTextosDeAyudaUsarApp::AyudaWelcome() {
    if (!esPaso("AyudaWelcome-1") && !esPaso("AyudaWelcome-2")) return;
    if (buttonWelcome && buttonWelcome->enabled()) botonVistoEncendido_ = true;
    if (!botonVistoEncendido_ || !apagado(buttonWelcome)) return;
    const auto* destino = buttonWelcome->sceneObject().getComponent<loadLevel>();
    // A button without a loadLevel has no scene to compare, so its going off is enough.
    if (!destino || mensajesParaMostrarAlCargarEscena::nombreDeNivelACargar == destino->level) Fire();
}

void controlTextosDeAyudaUsarApp::AyudaSistemaSolar() {
    if (esPaso("AyudaSistemaSolar-1")) {
        // The list's scale tells open from closed: above 0.9 it is open and ends step 1, below 0.1
        // it is closed and ends step 2. Halfway through its animation, at 0.5, neither step ends.
        if (containerLessonsInfo && escalaX(containerLessonsInfo) > 0.9f) {
            sceneObject().setActive(false);
            Request();
        }
    } else if (esPaso("AyudaSistemaSolar-2")) {
        // The book stays usable: a child who opens the list again is not left with a dead button.
        if (containerLessonsInfo && escalaX(containerLessonsInfo) < 0.1f) {
            sceneObject().setActive(false);
            Request();
        }
    } else if (esPaso("AyudaSistemaSolar-3") && apagado(buttonPlaneta)) {
        // Hidden first, so that the step's own watch stops and the request is made once.
        sceneObject().setActive(false);
        Request();
    }
}

void controlTextosDeAyudaUsarApp::AyudaMenus() {
    if (esPaso("AyudaNivelNeptuno-1"))
        PasoDeMenu(mueveNivelesNeptuno.get(), scrollbarNivelNeptuno.get());
    else if (esPaso("AyudaMenuTablas-1"))
        PasoDeMenu(mueveNivelesTablas.get(), scrollbarMenuTablas.get());
    else if ((esPaso("AyudaNivelNeptuno-2") && apagado(buttonEscucharMaMeMiMoMu)) ||
             (esPaso("AyudaMenuTablas-2") && apagado(buttonTabla2)))
        RequestAndHide();
}

// The bar's window holds the second step only where a menu has about ten: with
// fewer or wider entries the bar passes it, or never reaches it, and a fast swipe
// jumps over it between two frames. So the menu standing on its second step ends
// the step too. The menu opens at its start while this tutorial runs, so the step
// moves nothing back: a swipe the child made before it showed stays made.
void controlTextosDeAyudaUsarApp::PasoDeMenu(MoveNivelesLeccionesDelPlaneta* menu, perico::Scrollbar* barra) {
    if (!barra || !menu) return;
    // Marking the step used does not keep it from ending, since RequestAndHide() does not ask
    // libre().
    if (libre()) switchInProcess = usado;
    // With ten evenly spread entries the second stands at 1/9, about 0.111, inside the window;
    // with eight it stands at 1/7, about 0.143, and only the menu's own count catches it.
    const bool dentro = barra->value() > 0.1f && barra->value() < 0.12f;
    if (dentro || menu->contadorPasos == 1) RequestAndHide();
}

void controlTextosDeAyudaUsarApp::AyudaLeccion() {
    if (nameHelp.starts_with("AyudaMaMeMiMoMuEscuchar"))
        AyudaEscuchar();
    else if (nameHelp.starts_with("AyudaMaMeMiMoMuOrdenar"))
        AyudaOrdenar();
    else if (nameHelp.starts_with("AyudaMaMeMiMoMuEscribir"))
        AyudaEscribir();
}

void controlTextosDeAyudaUsarApp::AyudaEscuchar() {
    if (esPaso("AyudaMaMeMiMoMuEscuchar-1")) {
        // Once this syllable has grown to nearly full size the hand and panel leave, but the step
        // itself lasts until the test's final screen appears.
        if (silabaEscucharMu && escalaX(silabaEscucharMu) > 0.9f) {
            HideHand();
            PanelOffScreen();
        }
        if (activo(screenFinishTestEscuchar)) {
            // The object stays active here, so clearing the name is what stops a second request on
            // the next frame.
            Request();
            nameHelp = nulo;
        }
    } else if (esPaso("AyudaMaMeMiMoMuEscuchar-2") && apagado(buttonContinuarEscuchar)) {
        RequestAndHide();
    }
}

// Steps 3 to 5 belong to the touch stage: during the drag stage its buttons
// are not there to be touched, whatever their state.
void controlTextosDeAyudaUsarApp::AyudaOrdenar() {
    // A tile shrunk below half its width counts as placed; a missing tile does not.
    const bool colocada = silabaToDrag && escalaX(silabaToDrag) < 0.5f;
    if (esPaso("AyudaMaMeMiMoMuOrdenar-1") || esPaso("AyudaMaMeMiMoMuOrdenar-2")) {
        if (colocada) FireAndHide();
    } else if (esPaso("AyudaMaMeMiMoMuOrdenar-3")) {
        // The panel clears the way as soon as the tile is placed, while the step waits for the
        // touch stage to begin.
        if (colocada) PanelOffScreen();
        if (etapaDeTocar()) FireAndHide();
    } else if (esPaso("AyudaMaMeMiMoMuOrdenar-4")) {
        SigueLaSilabaPreguntada();
        // Step 4 ends with the first answer. Step 5 drops its hand's target and its panel at the
        // second answer, then stays on unseen until the final screen.
        if (etapaDeTocar() && respondidas() >= 1) FireAndHide();
    } else if (esPaso("AyudaMaMeMiMoMuOrdenar-5")) {
        if (followPosAnyObject) SigueLaSilabaPreguntada();
        if (etapaDeTocar() && respondidas() >= 2) {
            followPosAnyObject = false;
            PanelOffScreen();
        }
        if (activo(screenFinishTestOrdenar)) FireAndHide();
    } else if (esPaso("AyudaMaMeMiMoMuOrdenar-6") && apagado(buttonContinuarOrdenar)) {
        FireAndHide();
    }
}

bool controlTextosDeAyudaUsarApp::etapaDeTocar() const {
    return activo(pericoPreguntaSilabas);
}

int controlTextosDeAyudaUsarApp::respondidas() const {
    return preguntaSilabas ? preguntaSilabas->SayNameNextSilaba : 0;
}

// Question k asks for button k's syllable, which button 9 - k shows too: the
// hand goes to whichever of the two is still there.
void controlTextosDeAyudaUsarApp::SigueLaSilabaPreguntada() {
    if (!preguntaSilabas || !etapaDeTocar()) return;
    const auto& botones = preguntaSilabas->SilabasPreguntadasQueDebeTocar;
    const auto k = static_cast<std::size_t>(respondidas());
    // Past the last question k equals the list's size, and the unsigned subtraction below would
    // wrap round to a huge index.
    if (k >= botones.size()) return;
    const auto& propio = botones[k];
    // With ten buttons and two questions answered, k is 2: propio is button 2 and copia is button
    // 7.
    const auto& copia = botones[botones.size() - 1 - k];
    objectoToFollow = activo(propio) ? propio : copia;
    // update() has already done its following for this frame, so a new target is applied here at
    // once instead of a frame late.
    if (objectoToFollow && manoAanimar)
        manoAanimar->transform().setPosition(objectoToFollow->transform().position());
}

void controlTextosDeAyudaUsarApp::AyudaEscribir() {
    // The target syllable is white until it is filled, so any other colour means that the piece is
    // in place.
    const bool silabaPuesta =
        silabaObjetivoPalabra && !silabaObjetivoPalabra->color().approximately(perico::Color::white());
    // Shared by steps 1 to 4. The step is marked used before the request, because the syllable
    // keeps its colour and would otherwise ask again on the next frame.
    auto palabraFormada = [this] {
        switchInProcess = usado;
        if (silabaToDragEscribirPalabra)
            silabaToDragEscribirPalabra->transform().setPosition(fueraDePantalla);
        Request();
    };
    if (esPaso("AyudaMaMeMiMoMuEscribir-1")) {
        // Both word buttons are locked while the word is being built. Step 4 gives the first one
        // back and step 5 the second, so breaking that order would leave a button dead.
        if (interactuable(buttonPalabraMom)) {
            interactuable(buttonPalabraMom, false);
            interactuable(buttonPalabraMimo, false);
        }
        if (silabaPuesta && libre()) palabraFormada();
    } else if (esPaso("AyudaMaMeMiMoMuEscribir-2") || esPaso("AyudaMaMeMiMoMuEscribir-3")) {
        if (silabaPuesta && libre()) palabraFormada();
    } else if (esPaso("AyudaMaMeMiMoMuEscribir-4")) {
        if (silabaPuesta && libre()) {
            palabraFormada();
            PanelOffScreen();
            interactuable(buttonPalabraMom, true);
            // Scaled to nothing instead of deactivated: it is out of sight, while its enabled
            // state, which step 6 watches, is left alone.
            if (buttonNextOracion) buttonNextOracion->transform().setLocalScale({0, 0, 0});
        }
    } else if (esPaso("AyudaMaMeMiMoMuEscribir-5")) {
        // Step 4 left this button interactable, so finding it off means that it has been used
        // since.
        if (buttonPalabraMom && !buttonPalabraMom->interactable() && libre()) {
            switchInProcess = usado;
            interactuable(buttonPalabraMimo, true);
            PanelOffScreen();
            Request();
        }
    } else if (esPaso("AyudaMaMeMiMoMuEscribir-6")) {
        // The panel goes when the button switches off, but the step waits until the sentence is
        // really on the screen.
        if (apagado(buttonNextOracion)) PanelOffScreen();
        if (activo(contenedorOracion1)) Fire();
    } else if (esPaso("AyudaMaMeMiMoMuEscribir-7")) {
        // Works in two phases: the button going off shows that the parrot has begun, and its
        // coming back on shows that it has finished. Without the remembered flag the step would
        // end at once, as the button is also on before the first touch.
        if (buttonPericoDiceOracion && !buttonPericoDiceOracion->interactable()) {
            PanelOffScreen();
            waitStopParrotSpeaks = true;
        } else if (waitStopParrotSpeaks && interactuable(buttonPericoDiceOracion)) {
            Fire();
        }
    } else if (esPaso("AyudaMaMeMiMoMuEscribir-8") || esPaso("AyudaMaMeMiMoMuEscribir-9")) {
        if (silabaToDragEscribirPalabra && inactivo(silabaToDragEscribirPalabra)) Fire();
    }
}

// Keypad off (on) is done only while its first key is (is not) interactable.
void controlTextosDeAyudaUsarApp::Keypad(bool on) {
    // The first key stands for the whole keypad. An empty list or a missing first key leaves all
    // keys as they are.
    if (objectsToDesactive.empty() || !objectsToDesactive.front()) return;
    if (objectsToDesactive.front()->interactable() == on) return;
    for (const auto& tecla : objectsToDesactive)
        interactuable(tecla, on);
}

// With no notice or no text in it the answer is false even for "", so a missing notice is not
// taken for an erased answer.
bool controlTextosDeAyudaUsarApp::textoDelAviso(const char* texto) const {
    const perico::Text* t = objectSentNoticeHelpUsed
                                ? objectSentNoticeHelpUsed->getComponentInChildren<perico::Text>(true)
                                : nullptr;
    return t && t->text() == texto;
}

// A missing notice reads as not interactable, which the steps below treat like a notice already
// dismissed.
bool controlTextosDeAyudaUsarApp::botonDelAvisoInteractuable() const {
    const perico::Button* b =
        objectSentNoticeHelpUsed ? objectSentNoticeHelpUsed->getComponent<perico::Button>() : nullptr;
    return b && b->interactable();
}

void controlTextosDeAyudaUsarApp::AyudaTablaDelDos() {
    auto respuesta = [this](const char* texto) {
        if (textWriteAnswer) textWriteAnswer->setText(texto);
    };
    // The multiplication comes down from above, so y falls: at -100 it is still on its way, at
    // -180 or lower it has arrived.
    const bool multiplicacionLista =
        numMultiplicado && numMultiplicado->rect().anchoredPosition().y <= multiplicacionEnSuSitio;
    perico::Image* imagenPerico = imagenDe(buttonPerico);
    if (esPaso("AyudaTablaDelDos-1")) {
        if (!botonDelAvisoInteractuable()) PanelOffScreen();
        // Repeated every frame, so nothing written as an answer lasts while the multiplication is
        // still coming down.
        respuesta("");
        Keypad(false);
        if (multiplicacionLista) Fire();
    } else if (esPaso("AyudaTablaDelDos-2")) {
        if (interactuable(buttonActiveHelp)) {
            interactuable(buttonActiveHelp, false);
            interactuable(buttonIgual, false);
        }
        // The typed 2 ends the step, and the keypad is locked in the same frame so that no second
        // digit can follow. Until then the else branch keeps opening the keypad, which step 1 had
        // locked.
        if (textoDelAviso("2") && libre()) {
            switchInProcess = usado;
            PanelOffScreen();
            Keypad(false);
            interactuable(buttonPerico, false);
            interactuable(buttonIgual, false);
            Request();
        } else if (libre()) {
            Keypad(true);
        }
    } else if (esPaso("AyudaTablaDelDos-3")) {
        interactuable(buttonIgual, false);
        interactuable(buttonActiveHelp, false);
        // The step ends when the 2 has been erased; the eraser is then locked so that it cannot
        // wipe the answer typed next.
        if (textoDelAviso("") && libre()) {
            switchInProcess = usado;
            interactuable(buttonBorrador, false);
            HideHand();
            Request();
        }
    } else if (esPaso("AyudaTablaDelDos-4")) {
        // The keypad opens again for the same 2, while the equals and help buttons stay locked so
        // that typing is the way on.
        Keypad(true);
        interactuable(buttonIgual, false);
        interactuable(buttonActiveHelp, false);
        if (textoDelAviso("2") && libre()) {
            switchInProcess = usado;
            HideHand();
            Request();
        }
    } else if (esPaso("AyudaTablaDelDos-5")) {
        // Waits for a multiplication to come down as step 1 does, but leaves the written answer
        // alone.
        if (!botonDelAvisoInteractuable()) PanelOffScreen();
        Keypad(false);
        interactuable(buttonBorrador, false);
        interactuable(buttonActiveHelp, false);
        if (multiplicacionLista) Fire();
    } else if (esPaso("AyudaTablaDelDos-6")) {
        // The notice coming into view is the sign that help was used. Until then the help button
        // is kept on and the parrot's picture takes no touches; once it shows, the two swap.
        if (activo(objectSentNoticeHelpUsed) && libre()) {
            switchInProcess = usado;
            interactuable(buttonActiveHelp, false);
            Keypad(false);
            tomaToques(imagenPerico, true);
            Request();
        } else if (libre()) {
            interactuable(buttonActiveHelp, true);
            tomaToques(imagenPerico, false);
            respuesta("");
        }
    } else if (esPaso("AyudaTablaDelDos-7")) {
        if (imagenPerico && !imagenPerico->raycastTarget()) {
            tomaToques(imagenPerico, true);
            if (perico::SceneObject* cuatro = engine().find(teclaCuatro))
                tomaToques(cuatro->getComponent<perico::Image>(), false);
        }
        if (!botonDelAvisoInteractuable()) PanelOffScreen();
        respuesta("");
        // Index 3 needs at least four keys in the list. The step ends when that key's animation
        // controller is switched on.
        const auto* animador =
            objectsToDesactive.size() > 3 && objectsToDesactive[3]
                ? objectsToDesactive[3]->sceneObject().getComponent<perico::AnimationController>()
                : nullptr;
        if (animador && animador->enabled()) Fire();
    } else if (esPaso("AyudaTablaDelDos-8")) {
        // Gives key 4 its touches back once; the flag spares a search of the scene by name on each
        // later frame.
        if (!activeNum4) {
            activeNum4 = true;
            if (perico::SceneObject* cuatro = engine().find(teclaCuatro))
                tomaToques(cuatro->getComponent<perico::Image>(), true);
        }
        if (textoDelAviso("4"))
            Fire();
        else
            interactuable(buttonBorrador, false);
    } else if (esPaso("AyudaTablaDelDos-9")) {
        // Written every frame, so the right answer stays in place until the notice's button is
        // used.
        respuesta("4");
        if (!botonDelAvisoInteractuable() && libre()) {
            switchInProcess = usado;
            HideHand();
            // The last locks of the lesson are lifted here, before the request, since no later
            // branch in this scene would do it.
            interactuable(buttonBorrador, true);
            interactuable(buttonPerico, true);
            interactuable(buttonActiveHelp, true);
            Request();
        } else if (libre()) {
            interactuable(buttonBorrador, false);
            interactuable(buttonPerico, false);
        }
    }
}
