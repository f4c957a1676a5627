/*
 * Gathers a state's flag conditions and blend time through setters that can be chained, and tests
 * the conditions together.
 */
#include "platform/animation/AnimationState.h"

#include <algorithm>

namespace perico {

AnimationState& AnimationState::when(std::string flag, bool value) {
    conditions_.emplace_back(std::move(flag), value);
    return *this;
}

AnimationState& AnimationState::blendIn(float seconds) {
    blendSeconds_ = std::max(seconds, 0.0f);
    return *this;
}

// Without conditions a state matches any flags. A flag never set counts as false.
bool AnimationState::matches(const Flags& flags) const {
    return std::all_of(conditions_.begin(), conditions_.end(), [&](const auto& condition) {
        auto found = flags.find(condition.first);
        bool value = found != flags.end() && found->second;
        return value == condition.second;
    });
}

} // namespace perico
