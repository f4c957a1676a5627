/*
 * Gives the other collider's object, which needs Collider2D's full definition.
 */
#include "platform/physics/Collision2D.h"

#include "platform/physics/Collider2D.h"

namespace perico {

SceneObject& Collision2D::sceneObject() const {
    return other_->sceneObject();
}

} // namespace perico
