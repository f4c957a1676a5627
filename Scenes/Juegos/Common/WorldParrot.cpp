/*
 * Assembles a parrot from pictures that share one canvas, so sprites of the same height placed on
 * the figure's centre fall into place by themselves. build returns the root and the two wing
 * pivots. The caller then turns the pivots itself or gives the root to flapForever, which reaches
 * the wings by the names build gave them.
 */
#include "Scenes/Juegos/Common/WorldParrot.h"

#include "Scenes/Juegos/Common/WorldArt.h"
#include "platform/animation/AnimationController.h"
#include "platform/world/SpriteRenderer.h"

using namespace perico;

namespace {

// The parts share one 200 x 240 canvas (units from its top-left corner).
constexpr Vec2 canvasSize{200, 240};
// How far the wings open out from the way they hang in the picture.
constexpr float spread = 60;

// From canvas units to the figure's world units around its centre.
Vec2 toWorld(Vec2 canvas, float scale) {
    // The canvas counts y downward and the world upward, hence the flip. At a height of 1.5 the
    // scale is 0.00625, and the shoulder (137, 112) becomes about (0.23, 0.05).
    return Vec2{canvas.x - canvasSize.x / 2, canvasSize.y / 2 - canvas.y} * scale;
}

// The outer object sits on the shoulder and rests at 0, free for the game to turn, while the inner
// one keeps the opening angle. The picture is shifted back by the shoulder's offset, so it swings
// about the shoulder and not about its own centre.
SceneObject& wing(Scene& scene, SceneObject& figure, const std::string& name, const std::string& asset,
                  Vec2 shoulder, float opening, float scale, float height, int order) {
    SceneObject& pivot = scene.createObject(name, &figure);
    Vec2 at = toWorld(shoulder, scale);
    pivot.transform().setLocalPosition({at, 0});
    SceneObject& open = scene.createObject("Abierta", &pivot);
    open.transform().setLocalRotation(opening);
    worldArt::sprite(scene, &open, "Pluma", "perico/" + asset, Vec2{} - at, height, order);
    return pivot;
}

} // namespace

WorldParrot::Parts WorldParrot::build(Scene& scene, SceneObject* parent, const std::string& name,
                                      Vec2 position, float height, int order) {
    SceneObject& root = scene.createObject(name, parent);
    root.transform().setLocalPosition({position, 0});
    float scale = height / canvasSize.y;
    worldArt::sprite(scene, &root, "Cola", "perico/cola.svg", {}, height, order);
    SceneObject& right =
        wing(scene, root, "AlaDerecha", "ala-derecha.svg", {137, 112}, spread, scale, height, order + 1);
    SceneObject& left =
        wing(scene, root, "AlaIzquierda", "ala-izquierda.svg", {63, 112}, -spread, scale, height, order + 1);
    worldArt::sprite(scene, &root, "Cuerpo", "perico/cuerpo.svg", {}, height, order + 2);
    SceneObject& head =
        worldArt::sprite(scene, &root, "Cabeza", "perico/cabeza.svg", {}, height, order + 3).sceneObject();
    worldArt::sprite(scene, &head, "PicoAbajo", "perico/pico-abajo.svg", {}, height, order + 4);
    worldArt::sprite(scene, &head, "Pico", "perico/pico.svg", {}, height, order + 5);
    return {root, right, left};
}

void WorldParrot::flapForever(SceneObject& root) {
    // A full beat takes 0.28 seconds. The 55 degrees go against the resting 60, which leaves each
    // wing 5 degrees from its hanging pose, and ending at 0 lets the loop join without a jump.
    constexpr float half = 0.14f;
    AnimationClip flap(AnimationClip::Wrap::Loop);
    flap.tween("AlaDerecha", AnimationTrack::Property::Rotation, 0.0f, -55.0f, 0, half)
        .tween("AlaDerecha", AnimationTrack::Property::Rotation, -55.0f, 0.0f, half, half);
    flap.tween("AlaIzquierda", AnimationTrack::Property::Rotation, 0.0f, 55.0f, 0, half)
        .tween("AlaIzquierda", AnimationTrack::Property::Rotation, 55.0f, 0.0f, half, half);
    root.addComponent<AnimationController>().addLayer().addState("Aletea", std::move(flap));
}
