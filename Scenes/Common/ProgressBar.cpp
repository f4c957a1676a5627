/*
 * Builds a bar from two pictures of the same size, the track and over it the fill. Progress shows
 * through the fill's amount and not through its width, so the caller gets the fill object back to
 * drive it. Neither picture takes touches.
 */
#include "Scenes/Common/ProgressBar.h"

#include "Scenes/Common/InterfaceKit.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

Image& pill(SceneObject& object, const std::string& asset, Color tint) {
    Image& image = kit::stretched(kit::picture(object, asset, tint));
    image.setRaycastTarget(false);
    return image;
}

} // namespace

ProgressBar::Parts ProgressBar::build(Scene& scene, SceneObject& parent, const std::string& name,
                                      Vec2 position, Vec2 size, const Look& look) {
    SceneObject& bar = kit::box(scene, parent, name, position, size);
    pill(bar, "botones/boton-desactivado.svg", look.track);
    SceneObject& filled = kit::area(scene, bar, "Relleno", {0, 0, 1, 1});
    Image& image = pill(filled, "botones/boton.svg", look.fill);
    image.setFillMethod(Image::FillMethod::Horizontal);
    // Empty until a progress value is set.
    image.setFillAmount(0);

    if (look.icon.empty()) return {bar, filled};
    // The icon stands just left of the track, a little taller than it.
    const float iconSize = size.y * 1.7f;
    // For a 400 x 30 bar the icon is 51 wide and centred at -231.5, so its right edge is 6 units
    // from the track. It lies outside the bar's own rectangle: leave room on the left when placing
    // the bar.
    SceneObject& icon =
        kit::box(scene, bar, "Icono", {-(size.x + iconSize) / 2 - 6, 0}, {iconSize, iconSize});
    kit::picture(icon, look.icon).setRaycastTarget(false);
    return {bar, filled};
}
