/*
 * Builds an activity's settings button and the panel of ways out that it opens. The panel is made
 * hidden and above the screen, with a controller that slides it in or out according to
 * "aparecePantallaBotones". The settings button and the panel's own closing button both call the
 * same method of one ApareceDesapareceAjustesPlanetas, so open and closed are decided in a single
 * place. The shorter `build` only fills a layout for lessons and tables.
 */
#include "Scenes/Common/OptionsMenu.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Otros/PressButtonEffect.h"
#include "Scripts/Otros/loadLevel.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

constexpr float offScreen =
    kit::aboveTheScreen; // interface units above the screen: the closed panel waits there
constexpr float slide = 0.35f;

// Drops in while "aparecePantallaBotones" is on and rises away after.
void addSlide(AnimationController& controller) {
    // The two clips mirror each other, with the same ends and the same length. "Desaparece" has no
    // condition, so it is the state left when the parameter is off.
    AnimationClip in;
    in.tween("", AnimationTrack::Property::Position, Vec2{0, offScreen}, Vec2{0, 0}, 0, slide);
    AnimationClip out;
    out.tween("", AnimationTrack::Property::Position, Vec2{0, 0}, Vec2{0, offScreen}, 0, slide);
    AnimationLayer& layer = controller.addLayer();
    layer.addState("Aparece", std::move(in)).when("aparecePantallaBotones");
    layer.addState("Desaparece", std::move(out));
}

// Hung from the button's object and not from its face, so the words stay still while the face is
// pressed.
void caption(Scene& scene, SceneObject& button, const std::string& text) {
    SceneObject& below = kit::box(scene, button, "Leyenda", {0, -96}, {240, 50});
    kit::label(scene, below, text, 34, kit::colors::ink);
}

// What `build` needs afterwards: the object to show and hide, and the button still to be wired.
struct Panel {
    SceneObject& panel;
    Button& close;
};

// The buttons of one row, centred: two far apart, three closer.
float rowX(std::size_t index, std::size_t count) {
    // Three buttons stand at -200, 0 and 200, two at -140 and 140, and a single one at 0. `count`
    // must be at least 1, because `count - 1` is unsigned.
    const float spacing = count > 2 ? 200.0f : 280.0f;
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * spacing;
}

Panel buildPanel(Scene& scene, SceneObject& parent, const OptionsMenu::Layout& layout) {
    SceneObject& panel = kit::area(scene, parent, "PantallaBotones", {0, 0, 1, 1});
    // The same place where the "Aparece" clip starts, so the panel does not jump when it first
    // drops in.
    panel.rect().setAnchoredPosition({0, offScreen});
    kit::panel(panel, kit::colors::shade);
    addSlide(panel.addComponent<AnimationController>());

    // "Seguir" takes a place in the row, so it counts towards the width of the card and the size
    // of the buttons. Three buttons of 140 reach 270 units from the centre, within the wide card's
    // 360; a fourth would reach 370.
    const std::size_t buttons = layout.waysOut.size() + (layout.resumeButton ? 1 : 0);
    SceneObject& card = kit::box(scene, panel, "MenuOpciones", {0, 0}, {buttons > 2 ? 720.0f : 640.0f, 380});
    kit::card(card);
    SceneObject& title = kit::box(scene, card, "Titulo", {0, 135}, {600, 70});
    kit::label(scene, title, layout.title, 50, kit::colors::ink);

    const Vec2 size = buttons > 2 ? Vec2{140, 140} : Vec2{150, 150};
    // The ways out fill the row from the left, which leaves the last place, `buttons - 1`, for
    // "Seguir".
    for (std::size_t i = 0; i < layout.waysOut.size(); ++i) {
        const OptionsMenu::WayOut& way = layout.waysOut[i];
        NavigationButton::Options options;
        options.level = way.level;
        options.goBack = way.goBack;
        caption(scene,
                NavigationButton::add(scene, card, way.name, {rowX(i, buttons), -20}, size, way.picture, "",
                                      options)
                    .sceneObject(),
                way.caption);
    }
    // Either form closes the panel and is wired by `build`. On the 640 card the cross reaches 335
    // units to the right, 15 past the edge, so it sits over the corner.
    kit::ButtonParts close =
        layout.resumeButton
            ? kit::button(scene, card, "ButtonSeguirJugando", {rowX(buttons - 1, buttons), -20}, size,
                          "botones/jugar.svg")
            : kit::button(scene, card, "ButtonCerrarMenu", {290, 150}, {90, 90}, "botones/cerrar.svg");
    // Its sound is the settings button's, played by the toggle.
    close.object.addComponent<PressButtonEffect>().childButton = close.face;
    if (layout.resumeButton) caption(scene, close.object, "Seguir");
    // Hidden only once everything in it is built; it starts closed.
    panel.setActive(false);
    return {panel, close.button};
}

} // namespace

OptionsMenu::Parts OptionsMenu::build(Scene& scene, SceneObject& parent, const Layout& layout) {
    Panel panel = buildPanel(scene, parent, layout);
    // A point at the top right corner, mirroring the back button's: the offsets count left and
    // down from it.
    SceneObject& corner = kit::area(scene, parent, "EsquinaAjustes", {1, 1, 0, 0});
    kit::ButtonParts parts =
        kit::button(scene, corner, "BotonAjustes", {-80, -70}, {110, 110}, "botones/ajustes.svg");
    NavigationButton::pressable(parts);
    auto& options = parts.object.addComponent<ApareceDesapareceAjustesPlanetas>();
    // Must name the panel built above, as this is the object the toggle works on.
    options.pantallaDeBotones = panel.panel;
    // The panel's own close button works as the settings button does.
    for (Button* toggle : {&parts.button, &panel.close})
        toggle->addListener(
            Ref<ApareceDesapareceAjustesPlanetas>(options),
            &ApareceDesapareceAjustesPlanetas::funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas);
    return {parts.object, panel.panel};
}

SceneObject& OptionsMenu::build(Scene& scene, SceneObject& parent, const std::string& lessonMenu,
                                const std::string& planetPicture, const std::string& menuCaption) {
    // The first way out pops the back stack and the second goes straight to the welcome scene.
    // `resumeButton` keeps its default, so this menu closes with a cross.
    Layout layout{"¿A dónde vamos?",
                  {{"ButtonMenuPlaneta", planetPicture, lessonMenu, menuCaption, true},
                   {"ButtonInicio", "botones/inicio.svg", std::string(NombresDeEscenas::WELCOME), "Inicio"}}};
    return build(scene, parent, layout).button;
}
