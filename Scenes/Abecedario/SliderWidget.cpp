/*
 * Assembles a slider from a track, an inset fill and an optional handle, all sized from the
 * track's height.
 */
#include "Scenes/Abecedario/SliderWidget.h"

#include "Scenes/Common/InterfaceKit.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

using namespace perico;

Slider& SliderWidget::build(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position,
                            Vec2 size, const Look& look) {
    SceneObject& object = kit::box(scene, parent, name, position, size);
    kit::card(object, look.track);
    Slider& slider = object.addComponent<Slider>();

    SceneObject& fillArea = kit::area(scene, object, "Fill Area", {0, 0, 1, 1});
    // Shrinks the fill by 0.3 of the height in both directions: on a track 34 high, a rim of 5.1
    // shows all round.
    fillArea.rect().setSizeDelta({-size.y * 0.3f, -size.y * 0.3f});
    SceneObject& fill = kit::area(scene, fillArea, "Fill", {0, 0, 1, 1});
    kit::card(fill, look.fill).setRaycastTarget(false);
    slider.setFill(fill);

    if (look.handle) {
        SceneObject& handleArea = kit::area(scene, object, "Handle Slide Area", {0, 0, 1, 1});
        // Shortens the handle's path by half a height at each end. On a track 34 high the centre
        // stops 17 from the end, and the handle, 51 wide, reaches 8.5 beyond it.
        handleArea.rect().setSizeDelta({-size.y, 0});
        // The handle stretches over its area's height: half a height more makes it 1.5 high.
        SceneObject& handle = kit::box(scene, handleArea, "Handle", {0, 0}, {size.y * 1.5f, size.y * 0.5f});
        kit::picture(handle, "formas/circulo.svg", look.handleTint).setRaycastTarget(false);
        slider.setHandle(handle);
    } else {
        // Without a handle the slider is a display, moved only by code.
        slider.setInteractable(false);
    }
    return slider;
}
