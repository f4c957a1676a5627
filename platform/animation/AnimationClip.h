#pragma once

#include "platform/animation/AnimationTrack.h"

#include <string>
#include <vector>

namespace perico {

// A small animation made in code: tracks of properties over curves, played once
// (holding its last pose) or looping.
class AnimationClip {
  public:
    enum class Wrap { Once, Loop };
    enum class Ease { InOut, Linear };

    explicit AnimationClip(Wrap wrap = Wrap::Once) : wrap_(wrap) {}

    // The track of this object and property, made on first use.
    AnimationTrack& track(const std::string& path, AnimationTrack::Property property);
    // Moves the given channels of a property from `from` to `to` during
    // [start, start + duration]. Tweens of one property follow one another on its track.
    AnimationClip& tween(const std::string& path, AnimationTrack::Property property, AnimatedValue from,
                         AnimatedValue to, float start, float duration, Ease ease = Ease::InOut);

    Wrap wrap() const { return wrap_; }
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    float length() const;

    // The time inside the clip after `elapsed` seconds of play.
    float localTime(double elapsed) const;
    bool finished(double elapsed) const { return wrap_ == Wrap::Once && elapsed >= length(); }

  private:
    Wrap wrap_;
    std::vector<AnimationTrack> tracks_;
};

} // namespace perico
