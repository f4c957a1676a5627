/*
 * Builds a round button from the kit's circle and puts an icon on its face, so that the icon moves
 * with the face when pressed.
 */
#include "Scenes/Common/IconButton.h"

#include "Scenes/Common/NavigationButton.h"
#include "platform/ui/Image.h"

using namespace perico;

kit::ButtonParts IconButton::add(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position,
                                 float size, const std::string& icon, Color tint) {
    kit::ButtonParts parts =
        kit::button(scene, parent, name, position, {size, size}, "formas/circulo.svg", "", tint);
    // At size 100 the icon is 62 units square.
    SceneObject& picture = kit::box(scene, parts.face, "Icono", {0, 0}, {size * 0.62f, size * 0.62f});
    kit::picture(picture, icon).setRaycastTarget(false);
    NavigationButton::pressable(parts);
    return parts;
}
