/*
 * Builds the pause panel, parked above the screen and inactive, and then the settings button that
 * opens it. One toggle component on the settings button serves both that button and "Seguir", so
 * the two share a single open or closed state. The panel's slide follows the
 * "aparecePantallaBotones" parameter of its own animation controller. The other two buttons on the
 * card leave the game by loading a scene.
 */
#include "Scenes/Juegos/Common/GameOptionsMenu.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Otros/loadLevel.h"
#include "Scripts/Otros/PressButtonEffect.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace perico;

namespace {

constexpr float offScreen = kit::aboveTheScreen; // interface units above the screen: the closed panel waits there
constexpr float slide = 0.35f;

// Drops in while "aparecePantallaBotones" is on and rises away after.
void addSlide(AnimationController& controller) {
    AnimationClip in;
    // Both clips run between the same two points in opposite directions; a change to one end must
    // be made in both, or the panel jumps when the state changes.
    in.tween("", AnimationTrack::Property::Position, Vec2{0, offScreen}, Vec2{0, 0}, 0, slide);
    AnimationClip out;
    out.tween("", AnimationTrack::Property::Position, Vec2{0, 0}, Vec2{0, offScreen}, 0, slide);
    AnimationLayer& layer = controller.addLayer();
    layer.addState("Aparece", std::move(in)).when("aparecePantallaBotones");
    layer.addState("Desaparece", std::move(out));
}

// The caption hangs from the button as its child. With a 140 unit button its box starts 71 units
// below the centre, just clear of the edge at 70.
void caption(Scene& scene, SceneObject& button, const std::string& text) {
    SceneObject& below = kit::box(scene, button, "Leyenda", {0, -96}, {240, 50});
    kit::label(scene, below, text, 34, kit::colors::ink);
}

void wayOut(Scene& scene, SceneObject& card, const std::string& name, float x, const std::string& face,
            std::string_view level, const std::string& text) {
    NavigationButton::Options options;
    options.level = std::string(level);
    caption(scene, NavigationButton::add(scene, card, name, {x, -20}, {140, 140}, face, "", options).sceneObject(),
            text);
}

// What the toggle needs from the panel: the object to show and the button that closes it.
struct Panel {
    SceneObject& panel;
    Button& close;
};

Panel buildPanel(Scene& scene, SceneObject& canvas) {
    SceneObject& panel = kit::area(scene, canvas, "PantallaBotones", {0, 0, 1, 1});
    // Matches the start of the "Aparece" clip, so the panel is already out of sight before its
    // first slide.
    panel.rect().setAnchoredPosition({0, offScreen});
    kit::panel(panel, kit::colors::shade);
    addSlide(panel.addComponent<AnimationController>());

    SceneObject& card = kit::box(scene, panel, "MenuOpciones", {0, 0}, {720, 380});
    kit::card(card);
    SceneObject& title = kit::box(scene, card, "Titulo", {0, 135}, {600, 70});
    kit::label(scene, title, "Pausa", 54, kit::colors::ink);
    wayOut(scene, card, "ButtonMenuJuegos", -200, "botones/juegos.svg", NombresDeEscenas::MenuJuegos, "Juegos");
    wayOut(scene, card, "ButtonInicio", 0, "botones/inicio.svg", NombresDeEscenas::WELCOME, "Inicio");
    // Made with the plain kit button, since it loads no scene; the press effect therefore has to
    // be added by hand.
    kit::ButtonParts resume =
        kit::button(scene, card, "ButtonSeguirJugando", {200, -20}, {140, 140}, "botones/jugar.svg");
    // Its sound is the settings button's, played by the toggle.
    resume.object.addComponent<PressButtonEffect>().childButton = resume.face;
    caption(scene, resume.object, "Seguir");
    // The toggle is not inside this object, so it can still be reached while the panel is
    // inactive.
    panel.setActive(false);
    return {panel, resume.button};
}

} // namespace

GameOptionsMenu::Parts GameOptionsMenu::build(Scene& scene, SceneObject& canvas) {
    // The panel goes into the canvas before the settings button, so the button lies above the veil
    // and can still be pressed while the menu is open.
    Panel panel = buildPanel(scene, canvas);
    SceneObject& corner = kit::area(scene, canvas, "EsquinaAjustes", {1, 1, 0, 0});
    kit::ButtonParts parts = kit::button(scene, corner, "BotonAjustes", {-80, -70}, {110, 110}, "botones/ajustes.svg");
    NavigationButton::pressable(parts);
    auto& options = parts.object.addComponent<ApareceDesapareceAjustesPlanetas>();
    options.pantallaDeBotones = panel.panel;
    // "Seguir" closes the menu as the settings button does.
    for (Button* toggle : {&parts.button, &panel.close})
        toggle->addListener(
            Ref<ApareceDesapareceAjustesPlanetas>(options),
            &ApareceDesapareceAjustesPlanetas::funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas);
    return {parts.object, panel.panel};
}
