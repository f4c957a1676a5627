/*
 * Moves one layer forward by a frame: the flags choose a state, a changed choice enters it and
 * stores the pose to blend from, and the clip's values at the elapsed time are written to the
 * animated objects. The current index, the elapsed time and the resting mark carry over between
 * frames, and entering resets them, so the choice has to be settled before any time is added.
 */
#include "platform/animation/AnimationLayer.h"

#include <algorithm>

namespace perico {

AnimationState& AnimationLayer::addState(std::string name, AnimationClip clip) {
    return states_.emplace_back(std::move(name), std::move(clip));
}

const AnimationState* AnimationLayer::currentState() const {
    return current_ < 0 ? nullptr : &states_[static_cast<std::size_t>(current_)];
}

void AnimationLayer::advance(SceneObject& owner, const AnimationState::Flags& flags, double seconds) {
    int chosen = choose(flags);
    if (chosen != current_) enter(chosen, owner);
    // The frame that enters a state also counts its seconds, so the first pose written is already
    // that far into the clip.
    if (current_ < 0 || resting_) return;
    elapsed_ += seconds;
    apply(owner);
}

int AnimationLayer::choose(const AnimationState::Flags& flags) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].matches(flags)) return static_cast<int>(i);
    return -1;
}

void AnimationLayer::enter(int state, SceneObject& owner) {
    current_ = state;
    elapsed_ = 0;
    resting_ = false;
    blendFrom_.clear();
    const AnimationState* entered = currentState();
    if (!entered || entered->blendSeconds() <= 0) return;
    std::vector<AnimatedValue> found; // filled aside: a missing target leaves no half-made pose
    for (const AnimationTrack& track : entered->clip().tracks())
        found.push_back(track.read(track.target(owner)));
    blendFrom_ = std::move(found);
}

void AnimationLayer::apply(SceneObject& owner) {
    const AnimationState& state = *currentState();
    const AnimationClip& clip = state.clip();
    float time = clip.localTime(elapsed_);
    // With a 0.5 s blend, 0.1 s elapsed gives weight 0.2. An empty start pose means no blend,
    // which also avoids dividing by a zero blend time.
    float weight =
        blendFrom_.empty() ? 1.0f : std::min(1.0f, static_cast<float>(elapsed_ / state.blendSeconds()));
    const auto& tracks = clip.tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        SceneObject& target = tracks[i].target(owner);
        AnimatedValue value = tracks[i].sample(time, tracks[i].read(target));
        if (weight < 1) value = tracks[i].mix(blendFrom_[i], value, weight);
        tracks[i].write(target, value);
    }
    // The weight is checked too, because a clip shorter than its blend must go on writing until
    // the blend is complete.
    resting_ = clip.finished(elapsed_) && weight >= 1;
}

} // namespace perico
