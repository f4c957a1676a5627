/*
 * Sizes a root canvas rectangle so that, once scaled, it covers the screen exactly. The setters
 * store their value and rerun apply, which does nothing until the component is attached.
 */
#include "platform/ui/InterfaceScaler.h"

#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace perico {

float InterfaceScaler::scaleFor(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float byWidth = std::log2(screen.x / reference.x);
    float byHeight = std::log2(screen.y / reference.y);
    // clamp passes NaN through; a match that is no number follows the width.
    float blend = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 0.0f;
    // Blending logarithms treats doubling and halving evenly: twice the reference width at equal
    // height with match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * blend);
}

void InterfaceScaler::setReferenceResolution(Vec2 resolution) {
    referenceResolution_ = resolution;
    if (isAttached()) apply();
}

void InterfaceScaler::setMatchWidthOrHeight(float match) {
    match_ = match;
    apply();
}

void InterfaceScaler::apply() {
    if (!isAttached()) return;
    RectTransform* rect = sceneObject().rectTransform();
    // Only a rectangle without a parent is sized to the screen.
    if (!rect || rect->parent()) return;
    Vec2 screen = engine().screenSize();
    float scale = scaleFor(screen);
    rect->setAnchors({0, 0}, {0, 0});
    rect->setPivot({0.5f, 0.5f});
    rect->setLocalRotation(0);
    rect->setLocalScale({scale, scale, 1});
    // At 1920 by 1080 and scale 1.5 the canvas measures 1280 by 720 units.
    rect->setSizeDelta(screen / scale);
    rect->setLocalPosition({screen / 2, 0});
}

} // namespace perico
