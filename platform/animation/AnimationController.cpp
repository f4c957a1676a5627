/*
 * Each update advances every layer by the same exact frame time and the same shared flags, where a
 * flag not present reads as false.
 */
#include "platform/animation/AnimationController.h"

#include "platform/core/Engine.h"
#include "platform/services/Clock.h"

namespace perico {

bool AnimationController::getBool(std::string_view flag) const {
    auto found = flags_.find(flag);
    return found != flags_.end() && found->second;
}

void AnimationController::update() {
    double seconds = engine().clock().deltaTimeExact();
    for (AnimationLayer& layer : layers_)
        layer.advance(sceneObject(), flags_, seconds);
}

} // namespace perico
