#pragma once

#include "platform/animation/AnimationState.h"

#include <deque>
#include <string>
#include <vector>

namespace perico {

class SceneObject;

// One strand of animation: of its states, the first whose flag conditions hold
// plays; when that choice changes the new clip starts from its beginning. Layers
// of one controller animate different things at once ("Num1" ... "Num10").
class AnimationLayer {
  public:
    // The reference stays valid while the layer lives.
    AnimationState& addState(std::string name, AnimationClip clip);

    void advance(SceneObject& owner, const AnimationState::Flags& flags, double seconds);

    // Null while no state's conditions hold.
    const AnimationState* currentState() const;
    double stateTime() const { return elapsed_; }

  private:
    int choose(const AnimationState::Flags& flags) const;
    void enter(int state, SceneObject& owner);
    void apply(SceneObject& owner);

    std::deque<AnimationState> states_;
    int current_ = -1; // an index, so that a copied controller plays its own states
    double elapsed_ = 0;
    // A one-shot clip that has reached its end writes no more, so its last pose
    // can be changed by behaviours.
    bool resting_ = false;
    std::vector<AnimatedValue> blendFrom_; // one per track of the current clip
};

} // namespace perico
