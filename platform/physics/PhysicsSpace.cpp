/*
 * Finds an object's units from its topmost ancestor: canvas units if that has a rect transform and
 * a Canvas, otherwise the defaults of the world.
 */
#include "platform/physics/PhysicsSpace.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace perico {

PhysicsSpace PhysicsSpace::of(const SceneObject& object) {
    const SceneObject* root = &object;
    while (root->parent())
        root = root->parent();
    PhysicsSpace space;
    if (!root->rectTransform() || !root->getComponent<Canvas>()) return space;
    // The canvas's scale is the interface scale: pixels per interface unit.
    float scale = root->transform().localScale().x;
    // Zero, negative and NaN scales all fail this test, which keeps the division below finite.
    if (!(scale > 0)) scale = 1;
    space.canvas_ = root;
    space.metersPerUnit_ = 1 / interfaceUnitsPerMeter;
    space.metersPerWorldLength_ = space.metersPerUnit_ / scale;
    return space;
}

} // namespace perico
