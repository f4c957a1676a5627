#pragma once

#include "platform/animation/AnimationClip.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace perico {

// A clip of a layer and the flag values under which it plays.
class AnimationState {
  public:
    using Flags = std::map<std::string, bool, std::less<>>;

    AnimationState(std::string name, AnimationClip clip) : name_(std::move(name)), clip_(std::move(clip)) {}

    // Plays only while `flag` has `value` (all such conditions together).
    AnimationState& when(std::string flag, bool value = true);
    // Entering this state moves from the pose it finds to the clip's over `seconds`.
    AnimationState& blendIn(float seconds);

    bool matches(const Flags& flags) const;

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return clip_; }
    float blendSeconds() const { return blendSeconds_; }

  private:
    std::string name_;
    AnimationClip clip_;
    std::vector<std::pair<std::string, bool>> conditions_;
    float blendSeconds_ = 0;
};

} // namespace perico
