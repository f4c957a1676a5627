/*
 * Assembles the parrot from layered pictures and gives it two animation layers that run side by
 * side. One breathes and moves the wings; the other moves only the head, the beak and the mouth,
 * so the two do not compete for a property. Clips find the parts by their object names, and their
 * positions are absolute, so the parts are built first and their resting places are read back to
 * make the head's clips.
 */
#include "Scenes/Common/PericoFigure.h"

#include "Scenes/Common/InterfaceKit.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

// The parts share one 200 x 240 canvas; each turns about its own point (canvas
// units from the top-left corner).
constexpr Vec2 canvasSize{200, 240};

// One layer of the drawing: its object name, which the clips use as a path, its picture and its
// turning point.
struct Part {
    const char* name;
    const char* asset;
    Vec2 pivot;
};

// Adds one layer as large as the whole drawing and moves its pivot to the turning point without
// shifting the picture.
SceneObject& part(Scene& scene, SceneObject& parent, const Part& layout, float scale) {
    SceneObject& object = scene.createInterfaceObject(layout.name, &parent);
    // The drawing measures y downwards and the pivot upwards, hence the 1 - y. The head's {100,
    // 112} becomes {0.5, 0.533}; at scale 1 the position set below is then {0, 8}, which makes up
    // for the pivot being 8 units above the centre.
    Vec2 pivot{layout.pivot.x / canvasSize.x, 1 - layout.pivot.y / canvasSize.y};
    object.rect().setSizeDelta(canvasSize * scale);
    object.rect().setPivot(pivot);
    // Placed so that all parts cover the same rectangle as their parent.
    object.rect().setAnchoredPosition((pivot - Vec2{0.5f, 0.5f}).scaled(canvasSize * scale));
    Image& image = kit::picture(object, std::string("perico/") + layout.asset);
    image.setPreserveAspect(false);
    image.setRaycastTarget(false);
    return object;
}

// Two halves of 0.8 s that end where they began, so the loop has no seam. The empty path is the
// figure itself: its scale belongs to this clip, and the figure's size has to come from `height`
// instead.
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

// The mouth behind the beak: hidden by the upper half at rest, it fills the gap
// when the beak opens. Canvas units.
constexpr Vec2 mouthCentre{100, 100};
constexpr Vec2 mouthSize{22, 20};
// A scale, not a size: at rest the 22 x 20 mouth shrinks to 8.8 x 6, small enough for the beak to
// cover.
constexpr Vec2 mouthShut{0.4f, 0.3f};
constexpr Color mouthColour{0.55f, 0.12f, 0.10f, 1};

// The centre is given from the top of the drawing, so y = 120 - 100 = 20 units above the middle of
// the head's rectangle, times the scale.
SceneObject& mouth(Scene& scene, SceneObject& head, float scale) {
    SceneObject& object =
        kit::box(scene, head, "Boca", Vec2{0, canvasSize.y / 2 - mouthCentre.y} * scale, mouthSize * scale);
    Image& image = kit::picture(object, "formas/circulo.svg", mouthColour);
    image.setPreserveAspect(false);
    image.setRaycastTarget(false);
    object.transform().setLocalScale({mouthShut.x, mouthShut.y, 1});
    return object;
}

// Where the head and the two halves of the beak rest, and how far apart the beak
// opens, in the figure's units.
struct HeadRest {
    Vec2 head;
    Vec2 jaw;
    Vec2 beak;
    float scale;
};

// Talking opens the beak wide enough to see across a room: the lower half drops
// and shows the mouth, the upper half lifts a little.
AnimationClip talking(const HeadRest& rest) {
    // Distances in the drawing have to shrink with the figure. At a height of 130 the scale is
    // 0.54, so the lower half drops 5.4 units and the upper one rises 1.1.
    const Vec2 jawOpen = rest.jaw - Vec2{0, 10 * rest.scale};
    const Vec2 beakOpen = rest.beak + Vec2{0, 2 * rest.scale};
    constexpr float half = 0.11f;
    AnimationClip talk(AnimationClip::Wrap::Loop);
    talk.tween("Cabeza/Boca", AnimationTrack::Property::Scale, mouthShut, Vec2{1, 1}, 0, half)
        .tween("Cabeza/Boca", AnimationTrack::Property::Scale, Vec2{1, 1}, mouthShut, half, half);
    talk.tween("Cabeza/PicoAbajo", AnimationTrack::Property::Position, rest.jaw, jawOpen, 0, half)
        .tween("Cabeza/PicoAbajo", AnimationTrack::Property::Position, jawOpen, rest.jaw, half, half);
    const Vec2 jawWide{1.1f, 1.15f};
    talk.tween("Cabeza/PicoAbajo", AnimationTrack::Property::Scale, Vec2{1, 1}, jawWide, 0, half)
        .tween("Cabeza/PicoAbajo", AnimationTrack::Property::Scale, jawWide, Vec2{1, 1}, half, half);
    talk.tween("Cabeza/Pico", AnimationTrack::Property::Position, rest.beak, beakOpen, 0, half)
        .tween("Cabeza/Pico", AnimationTrack::Property::Position, beakOpen, rest.beak, half, half);
    talk.tween("Cabeza", AnimationTrack::Property::Rotation, 0.0f, 4.0f, 0, 2 * half)
        .tween("Cabeza", AnimationTrack::Property::Rotation, 4.0f, 0.0f, 2 * half, 2 * half);
    return talk;
}

// Adds the head's layer with one state for each flag and a resting state.
void addHead(AnimationController& controller, const HeadRest& rest) {
    AnimationClip nod(AnimationClip::Wrap::Loop);
    nod.tween("Cabeza", AnimationTrack::Property::Rotation, 0.0f, -12.0f, 0, 0.18f)
        .tween("Cabeza", AnimationTrack::Property::Rotation, -12.0f, 0.0f, 0.18f, 0.18f);

    AnimationClip shake(AnimationClip::Wrap::Loop);
    Vec2 left = rest.head - Vec2{10, 0}, right = rest.head + Vec2{10, 0};
    // Out to the left, across to the right, then home. The middle leg is twice as long in distance
    // and in time, 20 units in 0.18 s, so the speed stays even; the rotation below keeps the same
    // three times.
    shake.tween("Cabeza", AnimationTrack::Property::Position, rest.head, left, 0, 0.09f)
        .tween("Cabeza", AnimationTrack::Property::Position, left, right, 0.09f, 0.18f)
        .tween("Cabeza", AnimationTrack::Property::Position, right, rest.head, 0.27f, 0.09f);
    shake.tween("Cabeza", AnimationTrack::Property::Rotation, 0.0f, 8.0f, 0, 0.09f)
        .tween("Cabeza", AnimationTrack::Property::Rotation, 8.0f, -8.0f, 0.09f, 0.18f)
        .tween("Cabeza", AnimationTrack::Property::Rotation, -8.0f, 0.0f, 0.27f, 0.09f);

    // Holds at rest every property that the other three clips move, so the head has a shut beak
    // and a straight pose to blend back to. A new track in talking, nod or shake needs its
    // counterpart here.
    AnimationClip still;
    still.tween("Cabeza/Boca", AnimationTrack::Property::Scale, mouthShut, mouthShut, 0, 0.1f);
    still.tween("Cabeza/PicoAbajo", AnimationTrack::Property::Position, rest.jaw, rest.jaw, 0, 0.1f);
    still.tween("Cabeza/PicoAbajo", AnimationTrack::Property::Scale, Vec2{1, 1}, Vec2{1, 1}, 0, 0.1f);
    still.tween("Cabeza/Pico", AnimationTrack::Property::Position, rest.beak, rest.beak, 0, 0.1f);
    still.tween("Cabeza", AnimationTrack::Property::Rotation, 0.0f, 0.0f, 0, 0.1f);
    still.tween("Cabeza", AnimationTrack::Property::Position, rest.head, rest.head, 0, 0.1f);

    AnimationLayer& head = controller.addLayer();
    head.addState("Habla", talking(rest)).when("AnimSpeak").blendIn(0.08f);
    head.addState("Si", std::move(nod)).when("AnimSi").blendIn(0.08f);
    head.addState("No", std::move(shake)).when("AnimNo").blendIn(0.08f);
    // Without a condition, this is the state for when no flag is set.
    head.addState("Quieta", std::move(still)).blendIn(0.1f);
}

} // namespace

SceneObject& PericoFigure::build(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position,
                                 float height) {
    // Height alone sets the size and the width follows: 130 high gives 108.3 wide.
    float scale = height / canvasSize.y;
    SceneObject& figure = kit::box(scene, parent, name, position, canvasSize * scale);
    // Drawn back to front.
    part(scene, figure, {"Cola", "cola.svg", {100, 188}}, scale);
    part(scene, figure, {"Cuerpo", "cuerpo.svg", {100, 150}}, scale);
    part(scene, figure, {"AlaIzquierda", "ala-izquierda.svg", {63, 112}}, scale);
    part(scene, figure, {"AlaDerecha", "ala-derecha.svg", {137, 112}}, scale);
    // The head comes after the body and wings, and its children are added as mouth, lower half,
    // upper half: that order is what hides the shut mouth behind the beak.
    SceneObject& head = part(scene, figure, {"Cabeza", "cabeza.svg", {100, 112}}, scale);
    // The beak turns with the head: its parts sit in the head's space.
    mouth(scene, head, scale);
    SceneObject& jaw = part(scene, head, {"PicoAbajo", "pico-abajo.svg", {100, 88}}, scale);
    SceneObject& beak = part(scene, head, {"Pico", "pico.svg", {100, 88}}, scale);
    AnimationController& controller = figure.addComponent<AnimationController>();
    addIdle(controller);
    // Read after part() has placed them, since the clips start from and return to these exact
    // positions.
    const HeadRest rest{head.rect().anchoredPosition(), jaw.rect().anchoredPosition(),
                        beak.rect().anchoredPosition(), scale};
    addHead(controller, rest);
    return figure;
}

// For an object that carries an AnimationController, such as the one build returns: the result of
// the lookup is dereferenced.
AnimationController& PericoFigure::controller(SceneObject& figure) {
    return *figure.getComponent<AnimationController>();
}
