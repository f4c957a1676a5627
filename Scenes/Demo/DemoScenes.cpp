/*
 * Registers two scenes built by one shared function that differ only in title, sky colour and the
 * scene they lead to. Building runs when the loader calls the stored function, not at
 * registration. Each scene lays out its canvas by fractions of the parent, then wires its button
 * to the component that loads the other scene.
 */
#include "Scenes/Demo/DemoScenes.h"

#include "Scripts/Demo/CargaEscenaConRetraso.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace perico;

namespace {

SceneObject& canvas(Scene& scene) {
    SceneObject& root = scene.createInterfaceObject("Canvas");
    root.addComponent<Canvas>();
    root.addComponent<InterfaceScaler>().setReferenceResolution({1280, 720});
    return root;
}

// With a zero size delta the rectangle is exactly the span between its anchors. The start button,
// 0.35 to 0.65 across and 0.3 to 0.45 up, measures 384 by 108 units on a 1280 by 720 canvas.
SceneObject& panel(Scene& scene, SceneObject& parent, const std::string& name, Vec2 min, Vec2 max, Color color) {
    SceneObject& object = scene.createInterfaceObject(name, &parent);
    object.rect().setAnchors(min, max);
    object.rect().setSizeDelta({0, 0});
    object.addComponent<Image>().setColor(color);
    return object;
}

void label(Scene& scene, SceneObject& parent, const std::string& text, int size, Color color) {
    SceneObject& object = scene.createInterfaceObject("Texto", &parent);
    object.rect().setAnchors({0, 0}, {1, 1});
    object.rect().setSizeDelta({0, 0});
    Text& widget = object.addComponent<Text>();
    widget.setText(text);
    widget.setFontSize(size);
    widget.setStyle(Text::Style::Bold);
    widget.setColor(color);
}

void build(Scene& scene, const std::string& title, Color sky, const std::string& next) {
    SceneObject& root = canvas(scene);
    panel(scene, root, "Fondo", {0, 0}, {1, 1}, sky);
    panel(scene, root, "Suelo", {0, 0}, {1, 0.25f}, {0.36f, 0.72f, 0.33f, 1});
    SceneObject& heading = scene.createInterfaceObject("Titulo", &root);
    heading.rect().setAnchors({0.1f, 0.6f}, {0.9f, 0.9f});
    heading.rect().setSizeDelta({0, 0});
    label(scene, heading, title, 72, {1, 1, 1, 1});

    SceneObject& button = panel(scene, root, "ButtonEmpezar", {0.35f, 0.3f}, {0.65f, 0.45f}, {1, 0.76f, 0.03f, 1});
    label(scene, button, "¡Vamos!", 48, {0.25f, 0.16f, 0.05f, 1});
    auto& loader = button.addComponent<CargaEscenaConRetraso>();
    // This must be a name registered with the loader; it is set before the button can be pressed.
    loader.escenaSiguiente = next;
    button.addComponent<Button>().addListener(Ref<CargaEscenaConRetraso>(loader), &CargaEscenaConRetraso::Pulsar);
}

} // namespace

void addDemoScenes(SceneLoader& loader) {
    // The two scenes name each other, so renaming one means changing the other's last argument
    // too.
    loader.add("Demo", [](Scene& scene) { build(scene, "¡Hola, Perico!", {0.33f, 0.67f, 0.93f, 1}, "DemoSegunda"); });
    loader.add("DemoSegunda",
               [](Scene& scene) { build(scene, "¡Muy bien!", {0.55f, 0.36f, 0.8f, 1}, "Demo"); });
}
