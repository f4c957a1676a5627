#include "Scenes/Common/OptionsMenu.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Otros/PressButtonEffect.h"
#include "Scripts/Otros/loadLevel.h"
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
    in.tween("", AnimationTrack::Property::Position, Vec2{0, offScreen}, Vec2{0, 0}, 0, slide);
    AnimationClip out;
    out.tween("", AnimationTrack::Property::Position, Vec2{0, 0}, Vec2{0, offScreen}, 0, slide);
    AnimationLayer& layer = controller.addLayer();
    layer.addState("Aparece", std::move(in)).when("aparecePantallaBotones");
    layer.addState("Desaparece", std::move(out));
}

void caption(Scene& scene, SceneObject& button, const std::string& text) {
    SceneObject& below = kit::box(scene, button, "Leyenda", {0, -100}, {240, 50});
    kit::label(scene, below, text, 34, kit::colors::ink);
}

struct Panel {
    SceneObject& panel;
    Button& close;
};

Panel buildPanel(Scene& scene, SceneObject& parent, const std::string& lessonMenu,
                 const std::string& planetPicture, const std::string& menuCaption) {
    SceneObject& panel = kit::area(scene, parent, "PantallaBotones", {0, 0, 1, 1});
    panel.rect().setAnchoredPosition({0, offScreen});
    kit::panel(panel, kit::colors::shade);
    addSlide(panel.addComponent<AnimationController>());

    SceneObject& card = kit::box(scene, panel, "MenuOpciones", {0, 0}, {640, 360});
    kit::card(card);
    SceneObject& title = kit::box(scene, card, "Titulo", {0, 125}, {600, 70});
    kit::label(scene, title, "¿A dónde vamos?", 48, kit::colors::ink);

    NavigationButton::Options toMenu;
    toMenu.level = lessonMenu;
    toMenu.goBack = true;
    caption(scene,
            NavigationButton::add(scene, card, "ButtonMenuPlaneta", {-140, 0}, {150, 150}, planetPicture, "",
                                  toMenu)
                .sceneObject(),
            menuCaption);
    NavigationButton::Options home;
    home.level = std::string(NombresDeEscenas::WELCOME);
    caption(scene,
            NavigationButton::add(scene, card, "ButtonInicio", {140, 0}, {150, 150}, "botones/inicio.svg", "",
                                  home)
                .sceneObject(),
            "Inicio");
    kit::ButtonParts close =
        kit::button(scene, card, "ButtonCerrarMenu", {290, 150}, {90, 90}, "botones/cerrar.svg");
    // Its sound is the settings button's, played by the toggle.
    close.object.addComponent<PressButtonEffect>().childButton = close.face;
    panel.setActive(false);
    return {panel, close.button};
}

} // namespace

SceneObject& OptionsMenu::build(Scene& scene, SceneObject& parent, const std::string& lessonMenu,
                                const std::string& planetPicture, const std::string& menuCaption) {
    Panel panel = buildPanel(scene, parent, lessonMenu, planetPicture, menuCaption);
    SceneObject& corner = kit::area(scene, parent, "EsquinaAjustes", {1, 1, 0, 0});
    kit::ButtonParts parts =
        kit::button(scene, corner, "BotonAjustes", {-80, -70}, {110, 110}, "botones/ajustes.svg");
    NavigationButton::pressable(parts);
    auto& options = parts.object.addComponent<ApareceDesapareceAjustesPlanetas>();
    options.pantallaDeBotones = panel.panel;
    // The cross on the panel closes it as the settings button does.
    for (Button* toggle : {&parts.button, &panel.close})
        toggle->addListener(
            Ref<ApareceDesapareceAjustesPlanetas>(options),
            &ApareceDesapareceAjustesPlanetas::funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas);
    return parts.object;
}
