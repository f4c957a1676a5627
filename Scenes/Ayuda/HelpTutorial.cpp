#include "Scenes/Ayuda/HelpTutorial.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/Sounds.h"
#include "Scripts/AyudaUsarAppUsuario/ControlDeManosAyudaUsarApp.h"
#include "Scripts/AyudaUsarAppUsuario/VozDelPasoDeAyuda.h"
#include "Scripts/AyudaUsarAppUsuario/controlTextosDeAyudaUsarApp.h"
#include "Scripts/Contenido/TextosDeAyuda.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/Otros/AdaptaContenidoCanvasAresolucionDePantalla.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/RectTransform.h"
#include "platform/layout/KeepClear.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

// Over the scene, under the scene-load overlay and the privacy notice.
constexpr Vec2 handSize{110, 110};
constexpr Vec2 panelSize{640, 96};
// Where no place at full size is clear: its letters stay at least 17 units high.
constexpr float smallestPanel = 0.55f;

struct HandPicture {
    const char* asset;
    Vec2 fingertip; // pivot: where the finger points, in the picture
    Vec2 tap;       // which way the finger taps
};

// The pivot is a fraction of the picture's size: {0.375, 1} lies on the top edge left of the
// middle, {1, 0.6} on the right edge above the middle. A new picture needs its own pivot and tap
// direction, or the finger points beside the target.
HandPicture pictureOf(HelpTutorial::Hand hand) {
    if (hand == HelpTutorial::Hand::Right) return {"ayuda/mano-derecha.svg", {1, 0.6f}, {14, 0}};
    return {"ayuda/mano-arriba.svg", {0.375f, 1}, {0, 14}};
}

} // namespace

HelpTutorial::HelpTutorial(Scene& scene, const std::string& key, const std::string& canvasName)
    : HelpTutorial(scene, key, canvasName, Again{}) {}

HelpTutorial::HelpTutorial(Scene& scene, const std::string& key, const std::string& canvasName, Again again)
    : scene_(scene) {
    canvas_ = &kit::canvas(scene, canvasName, sortingOrder);
    canvas_->addComponent<AdaptaContenidoCanvasAresolucionDePantalla>();
    sequencer_ = &canvas_->addComponent<ControlDeManosAyudaUsarApp>();
    sequencer_->claveGuardaManosAyudaUsadas = key;
    // A screen's options menu, if it has one: the steps go under its veil.
    for (std::size_t i = 0; i < scene.rootCount() && !sequencer_->menuDeOpciones; ++i)
        if (auto* menu = scene.root(i).getComponentInChildren<ApareceDesapareceAjustesPlanetas>(true))
            sequencer_->menuDeOpciones = menu;
    addSkip();
    addAgain(canvasName, again);
}

// Small, by default in the corner where the skip button stands while the tutorial
// runs (the two never show together); a screen with something there puts it elsewhere.
void HelpTutorial::addAgain(const std::string& canvasName, Again place) {
    SceneObject& canvas = kit::canvas(scene_, canvasName + "OtraVez", sortingOrder);
    canvas.addComponent<AdaptaContenidoCanvasAresolucionDePantalla>();
    SceneObject& corner =
        kit::area(scene_, canvas, "EsquinaAyudaOtraVez", {place.corner.x, place.corner.y, 0, 0});
    kit::ButtonParts again = kit::button(scene_, corner, "ButtonAyudaOtraVez", place.centre, {64, 64},
                                         "botones/boton.svg", "?", {0.85f, 0.87f, 0.9f, 1});
    // The pill face fills the square it touches in, rather than a thin strip across it.
    kit::stretched(*again.face.getComponent<Image>());
    kit::fingerSized(again.object);
    NavigationButton::pressable(again);
    again.button.addListener(Ref<ControlDeManosAyudaUsarApp>(*sequencer_),
                             &ControlDeManosAyudaUsarApp::AyudaOtraVez);
    again.object.setActive(false);
    sequencer_->buttonAyudaOtraVez = again.object;
}

void HelpTutorial::addSkip() {
    // In the lower left corner, or the clear place nearest to it.
    SceneObject& corner = kit::area(scene_, *canvas_, "EsquinaOmitir", {0, 0, 1, 1});
    kit::ButtonParts skip = kit::button(scene_, corner, "ButtonOmitirAyuda", {120, 50}, {200, 70},
                                        "botones/boton.svg", "Omitir ayuda", {0.85f, 0.87f, 0.9f, 1});
    skip.object.rect().setAnchors({0, 0}, {0, 0});
    kit::fingerSized(skip.object);
    skip.object.addComponent<KeepClear>().setSmallest(1);
    NavigationButton::pressable(skip);
    skip.button.addListener(Ref<ControlDeManosAyudaUsarApp>(*sequencer_),
                            &ControlDeManosAyudaUsarApp::OmitirAyuda);
    skip.object.setActive(false);
    sequencer_->buttonOmitirAyuda = skip.object;
}

controlTextosDeAyudaUsarApp& HelpTutorial::add(const Step& step) {
    const std::string& text = TextosDeAyuda::texto(step.name);
    SceneObject& object = kit::area(scene_, *canvas_, step.name, {0, 0, 1, 1});
    auto& behaviour = object.addComponent<controlTextosDeAyudaUsarApp>();
    behaviour.nameHelp = step.name;
    behaviour.parentHelp = addPanel(object, text, step.panel);
    SceneObject& hand = addHand(object, step.hand);
    behaviour.manoAanimar = hand;
    if (step.follow) {
        behaviour.followPosAnyObject = true;
        behaviour.objectoToFollow = step.follow;
    } else if (step.dragFrom) {
        behaviour.animarPosicion = true;
        behaviour.objectPosStart = step.dragFrom;
        behaviour.objectPosEnd = step.dragTo;
        behaviour.tiempoLoopAnim = step.loop;
    } else {
        hand.rect().setAnchoredPosition(step.from);
        behaviour.animarPosicion = step.from != step.to;
        behaviour.posStartMano = step.from;
        behaviour.posEndMano = step.to;
        behaviour.tiempoLoopAnim = step.loop;
    }
    AudioPlayer& voice = object.addComponent<AudioPlayer>();
    voice.setClip(Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, text)));
    object.addComponent<VozDelPasoDeAyuda>().nombre = text;
    object.setActive(false);
    sequencer_->manosAyuda.push_back(object);
    return behaviour;
}

SceneObject& HelpTutorial::addHand(SceneObject& step, Hand hand) {
    const HandPicture picture = pictureOf(hand);
    SceneObject& object = kit::box(scene_, step, "ManoAyuda", {0, 0}, handSize);
    // With the pivot on the fingertip, placing the hand places the fingertip, and the picture
    // hangs away from the target.
    object.rect().setPivot(picture.fingertip);
    // The picture taps toward the target while the hand itself moves or follows.
    SceneObject& finger = kit::area(scene_, object, "Dedo", {0, 0, 1, 1});
    kit::picture(finger, picture.asset).setRaycastTarget(false);
    AnimationClip tap(AnimationClip::Wrap::Loop);
    // For the hand that points up, the picture rises from 14 below its place in 0.4 seconds and
    // goes back in the next 0.4. The second tween ends where the first began, which keeps the loop
    // free of a jump.
    tap.tween("", AnimationTrack::Property::Position, -picture.tap, Vec2{0, 0}, 0, 0.4f)
        .tween("", AnimationTrack::Property::Position, Vec2{0, 0}, -picture.tap, 0.4f, 0.4f);
    finger.addComponent<AnimationController>().addLayer().addState("Toca", std::move(tap));
    return object;
}

// The panel spans the screen, so a step can move it out of sight whole; its card
// stands where it covers nothing the child must see or touch, nearest to `centre`.
SceneObject& HelpTutorial::addPanel(SceneObject& step, const std::string& text, Vec2 centre) {
    SceneObject& panel = kit::area(scene_, step, "PanelAyuda", {0, 0, 1, 1});
    SceneObject& card = kit::box(scene_, panel, "TarjetaAyuda", centre, panelSize);
    kit::card(card, kit::colors::night).setRaycastTarget(false);
    // It may lie on a card, beside what is touched on it.
    auto& place = card.addComponent<KeepClear>();
    place.setSmallest(smallestPanel);
    place.setAvoidBoards(false);
    SceneObject& words = kit::box(scene_, card, "TextoAyuda", {0, 0}, panelSize - Vec2{40, 16});
    kit::label(scene_, words, text, 32, kit::colors::paper).setRaycastTarget(false);
    return panel;
}
