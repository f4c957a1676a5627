/*
 * Makes a round picture with an empty label over it; the disc lets touches through, and the text
 * stays blank until the game writes the count.
 */
#include "Scenes/Juegos/Common/Countdown.h"

#include "Scenes/Common/InterfaceKit.h"
#include "platform/ui/Image.h"

using namespace perico;

SceneObject& Countdown::build(Scene& scene, SceneObject& canvas, const std::string& name) {
    SceneObject& panel = kit::box(scene, canvas, name, {0, 40}, {230, 230});
    Image& disc = kit::picture(panel, "formas/circulo.svg", kit::colors::sun);
    disc.setRaycastTarget(false);
    kit::label(scene, panel, "", 150, kit::colors::paper);
    return panel;
}
