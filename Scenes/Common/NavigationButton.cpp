/*
 * Turns a kit button into a way to another scene: it gets the press effect and sound, then a
 * loadLevel filled from the options, and its press runs that loadLevel directly or through a
 * question. The back button is the same thing with fixed options, set in the top left corner.
 */
#include "Scenes/Common/NavigationButton.h"

#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Otros/PressButtonEffect.h"
#include "Scripts/Otros/TeclaAtras.h"
#include "Scripts/Otros/loadLevel.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"

using namespace perico;

void NavigationButton::pressable(kit::ButtonParts& parts) {
    auto& press = parts.object.addComponent<PressButtonEffect>();
    press.childButton = parts.face;
    kit::sound(parts.object, "boton", 0.4f);
}

loadLevel& NavigationButton::add(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position,
                                 Vec2 size, const std::string& faceAsset, const std::string& caption,
                                 const Options& options) {
    kit::ButtonParts parts =
        kit::button(scene, parent, name, position, size, faceAsset, caption, options.tint);
    pressable(parts);
    auto& navigation = parts.object.addComponent<loadLevel>();
    navigation.level = options.level;
    navigation.guardaScenaDesdeDondeEntro = options.pushCurrentScene;
    navigation.regresarScenaDondeEntro = options.goBack;
    navigation.soloParaBotonJuegos = options.gamesButton;
    // Naming a test group is enough: the flag that goes with it follows from the text not being
    // empty.
    navigation.SoloParaJuegosSilabas = !options.testGroup.empty();
    navigation.camaraDeJuegoAactivar = options.testGroup;
    // With a question, the press only hands over the way out, and the scene stays until that
    // function is called. The answer may come after the button is gone, so the reference is
    // checked again when it runs.
    if (options.askFirst)
        parts.button.addListener([ask = options.askFirst, go = Ref<loadLevel>(navigation)] {
            ask([go] {
                if (go) go->cargarNivelDesdeBotonCanvas();
            });
        });
    else
        parts.button.addListener(Ref<loadLevel>(navigation), &loadLevel::cargarNivelDesdeBotonCanvas);
    return navigation;
}

loadLevel& NavigationButton::back(Scene& scene, SceneObject& parent, bool backKey,
                                  std::function<void(std::function<void()>)> askFirst) {
    // A point at the parent's top left corner, so the button's {80, -70} counts right and down
    // from there on any screen shape.
    SceneObject& corner = kit::area(scene, parent, "EsquinaAtras", {0, 1, 0, 0});
    Options options;
    options.level = NombresDeEscenas::WELCOME;
    options.goBack = true;
    options.askFirst = std::move(askFirst);
    loadLevel& navigation =
        add(scene, corner, "ButtonAtras", {80, -70}, {110, 110}, "botones/atras.svg", "", options);
    if (backKey) navigation.sceneObject().addComponent<TeclaAtras>();
    return navigation;
}
