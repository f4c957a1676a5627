/*
 * Hangs a badge from the top centre of the canvas and returns its number text, which starts at "0"
 * for the game to update.
 */
#include "Scenes/Juegos/Common/ScoreBadge.h"

#include "Scenes/Common/InterfaceKit.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace perico;

Text& ScoreBadge::build(Scene& scene, SceneObject& canvas, const std::string& name, const std::string& icon) {
    SceneObject& top = kit::area(scene, canvas, "ArribaCentro", {0.5f, 1, 0, 0});
    SceneObject& badge = kit::box(scene, top, name, {0, -62}, {230, 90});
    kit::card(badge, {1, 1, 1, 0.85f}).setRaycastTarget(false);
    SceneObject& star = kit::box(scene, badge, "Icono", {-70, 0}, {70, 70});
    kit::picture(star, icon).setRaycastTarget(false);
    // Spans -35 to 105, starting exactly where the icon's box ends; widening either makes them
    // overlap.
    SceneObject& points = kit::box(scene, badge, "Puntos", {35, 0}, {140, 80});
    return kit::label(scene, points, "0", 58, kit::colors::ink);
}
