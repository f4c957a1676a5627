/*
 * Draws a rounded card out of plain bands and circle pictures laid over each other in one colour.
 * The pieces overlap, so the colour has to be opaque: a translucent one would show darker where
 * they cross.
 */
#include "Scenes/Common/RoundedPanel.h"

#include "Scenes/Common/InterfaceKit.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"

#include <algorithm>

using namespace perico;

namespace {

// The disc of the circle picture fills this much of its square.
constexpr float discShare = 0.96f;

// Without an asset the piece is a plain rectangle; with one it is the tinted picture.
void part(Scene& scene, SceneObject& parent, const char* name, Vec2 position, Vec2 size, const char* asset,
          Color color) {
    SceneObject& object = kit::box(scene, parent, name, position, size);
    Image& image = asset ? kit::picture(object, asset, color) : kit::panel(object, color);
    image.setPreserveAspect(false);
    image.setRaycastTarget(false);
}

} // namespace

SceneObject& RoundedPanel::build(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position,
                                 Vec2 size, float radius, Color color) {
    SceneObject& object = kit::box(scene, parent, name, position, size);
    fill(scene, object, radius, color);
    return object;
}

// Sizes the pieces from the object's size at the time of the call, so the object needs its final
// size first. Content added afterwards is drawn over them.
void RoundedPanel::fill(Scene& scene, SceneObject& object, float radius, Color color) {
    const Vec2 size = object.rect().size();
    // A radius over half the shorter side is cut down to it: 300 x 60 with radius 40 uses 30,
    // which gives fully round ends.
    const float r = std::min({radius, size.x / 2, size.y / 2});
    part(scene, object, "Ancho", {0, 0}, {size.x, size.y - 2 * r}, nullptr, color);
    part(scene, object, "Alto", {0, 0}, {size.x - 2 * r, size.y}, nullptr, color);
    // Centre of the top right disc; the signs mirror it into the other corners. With radius 40
    // each picture is 80 / 0.96 = 83.3 wide, so that the disc inside it measures 80.
    const Vec2 corner{size.x / 2 - r, size.y / 2 - r};
    const Vec2 signs[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (Vec2 sign : signs)
        part(scene, object, "Esquina", corner.scaled(sign), Vec2{2 * r, 2 * r} / discShare,
             "formas/circulo.svg", color);
}
