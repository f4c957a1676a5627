#pragma once

#include "platform/animation/AnimationLayer.h"
#include "platform/core/Component.h"

#include <deque>
#include <string>
#include <string_view>

namespace perico {

// Plays code-made clips on its object and the object's children, chosen by named
// boolean flags ("AnimSpeak", "mostrarMensaje"). Switched off (setEnabled(false))
// it freezes where it is and carries on from there when switched on again.
class AnimationController : public Component {
  public:
    // Controllers run after the behaviours of a frame, so a flag set in a
    // behaviour's update takes effect in the same frame.
    static constexpr int runOrder = 1000;

    AnimationController() { setExecutionOrder(runOrder); }

    void setBool(const std::string& flag, bool value) { flags_[flag] = value; }
    // False for a flag never set.
    bool getBool(std::string_view flag) const;

    // The reference stays valid while the controller lives.
    AnimationLayer& addLayer() { return layers_.emplace_back(); }
    std::size_t layerCount() const { return layers_.size(); }
    const AnimationLayer& layer(std::size_t index) const { return layers_.at(index); }

    void update() override;

  private:
    AnimationState::Flags flags_;
    std::deque<AnimationLayer> layers_;
};

} // namespace perico
