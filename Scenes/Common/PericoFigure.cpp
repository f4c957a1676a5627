#include "Scenes/Common/PericoFigure.h"

#include "Scenes/Common/InterfaceKit.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace perico;

namespace {

// The parts share one 200 x 240 canvas; each turns about its own point (canvas
// units from the top-left corner).
constexpr Vec2 canvasSize{200, 240};

struct Part {
    const char* name;
    const char* asset;
    Vec2 pivot;
};

SceneObject& part(Scene& scene, SceneObject& parent, const Part& spec, float scale) {
    SceneObject& object = scene.createInterfaceObject(spec.name, &parent);
    Vec2 pivot{spec.pivot.x / canvasSize.x, 1 - spec.pivot.y / canvasSize.y};
    object.rect().setSizeDelta(canvasSize * scale);
    object.rect().setPivot(pivot);
    // Placed so that all parts cover the same rectangle as their parent.
    object.rect().setAnchoredPosition((pivot - Vec2{0.5f, 0.5f}).scaled(canvasSize * scale));
    Image& image = kit::picture(object, std::string("perico/") + spec.asset);
    image.setPreserveAspect(false);
    image.setRaycastTarget(false);
    return object;
}

void addIdle(AnimationController& controller) {
    AnimationClip breathe(AnimationClip::Wrap::Loop);
    breathe.tween("", AnimationTrack::Property::Scale, Vec2{1, 1}, Vec2{1.02f, 0.98f}, 0, 0.8f)
        .tween("", AnimationTrack::Property::Scale, Vec2{1.02f, 0.98f}, Vec2{1, 1}, 0.8f, 0.8f);
    breathe.tween("AlaIzquierda", AnimationTrack::Property::Rotation, 0.0f, -6.0f, 0, 0.8f)
        .tween("AlaIzquierda", AnimationTrack::Property::Rotation, -6.0f, 0.0f, 0.8f, 0.8f);
    breathe.tween("AlaDerecha", AnimationTrack::Property::Rotation, 0.0f, 6.0f, 0, 0.8f)
        .tween("AlaDerecha", AnimationTrack::Property::Rotation, 6.0f, 0.0f, 0.8f, 0.8f);
    controller.addLayer().addState("Respira", std::move(breathe));
}

void addHead(AnimationController& controller, Vec2 headRest) {
    AnimationClip talk(AnimationClip::Wrap::Loop);
    talk.tween("Cabeza/PicoAbajo", AnimationTrack::Property::Rotation, 0.0f, -16.0f, 0, 0.09f)
        .tween("Cabeza/PicoAbajo", AnimationTrack::Property::Rotation, -16.0f, 0.0f, 0.09f, 0.09f);
    talk.tween("Cabeza", AnimationTrack::Property::Rotation, 0.0f, 3.0f, 0, 0.18f)
        .tween("Cabeza", AnimationTrack::Property::Rotation, 3.0f, 0.0f, 0.18f, 0.18f);

    AnimationClip nod(AnimationClip::Wrap::Loop);
    nod.tween("Cabeza", AnimationTrack::Property::Rotation, 0.0f, -12.0f, 0, 0.18f)
        .tween("Cabeza", AnimationTrack::Property::Rotation, -12.0f, 0.0f, 0.18f, 0.18f);

    AnimationClip shake(AnimationClip::Wrap::Loop);
    Vec2 left = headRest - Vec2{10, 0}, right = headRest + Vec2{10, 0};
    shake.tween("Cabeza", AnimationTrack::Property::Position, headRest, left, 0, 0.09f)
        .tween("Cabeza", AnimationTrack::Property::Position, left, right, 0.09f, 0.18f)
        .tween("Cabeza", AnimationTrack::Property::Position, right, headRest, 0.27f, 0.09f);
    shake.tween("Cabeza", AnimationTrack::Property::Rotation, 0.0f, 8.0f, 0, 0.09f)
        .tween("Cabeza", AnimationTrack::Property::Rotation, 8.0f, -8.0f, 0.09f, 0.18f)
        .tween("Cabeza", AnimationTrack::Property::Rotation, -8.0f, 0.0f, 0.27f, 0.09f);

    AnimationClip still;
    still.tween("Cabeza/PicoAbajo", AnimationTrack::Property::Rotation, 0.0f, 0.0f, 0, 0.1f);
    still.tween("Cabeza", AnimationTrack::Property::Rotation, 0.0f, 0.0f, 0, 0.1f);
    still.tween("Cabeza", AnimationTrack::Property::Position, headRest, headRest, 0, 0.1f);

    AnimationLayer& head = controller.addLayer();
    head.addState("Habla", std::move(talk)).when("AnimSpeak").blendIn(0.08f);
    head.addState("Si", std::move(nod)).when("AnimSi").blendIn(0.08f);
    head.addState("No", std::move(shake)).when("AnimNo").blendIn(0.08f);
    head.addState("Quieta", std::move(still)).blendIn(0.1f);
}

} // namespace

SceneObject& PericoFigure::build(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position,
                                 float height) {
    float scale = height / canvasSize.y;
    SceneObject& figure = kit::box(scene, parent, name, position, canvasSize * scale);
    // Drawn back to front.
    part(scene, figure, {"Cola", "cola.svg", {100, 188}}, scale);
    part(scene, figure, {"Cuerpo", "cuerpo.svg", {100, 150}}, scale);
    part(scene, figure, {"AlaIzquierda", "ala-izquierda.svg", {63, 112}}, scale);
    part(scene, figure, {"AlaDerecha", "ala-derecha.svg", {137, 112}}, scale);
    SceneObject& head = part(scene, figure, {"Cabeza", "cabeza.svg", {100, 112}}, scale);
    // The beak turns with the head: its parts sit in the head's space.
    part(scene, head, {"PicoAbajo", "pico-abajo.svg", {100, 88}}, scale);
    part(scene, head, {"Pico", "pico.svg", {100, 88}}, scale);
    AnimationController& controller = figure.addComponent<AnimationController>();
    addIdle(controller);
    addHead(controller, head.rect().anchoredPosition());
    return figure;
}

AnimationController& PericoFigure::controller(SceneObject& figure) {
    return *figure.getComponent<AnimationController>();
}
