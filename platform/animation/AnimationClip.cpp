/*
 * Turns tweens into curve keys on one track per path and property, and folds play time into the
 * clip's length, which is recomputed from the tracks on each call.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace perico {

// The reference points into `tracks_`, so adding another track later can reallocate the vector and
// leave it dangling.
AnimationTrack& AnimationClip::track(const std::string& path, AnimationTrack::Property property) {
    for (AnimationTrack& track : tracks_)
        if (track.path() == path && track.property() == property) return track;
    return tracks_.emplace_back(path, property);
}

AnimationClip& AnimationClip::tween(const std::string& path, AnimationTrack::Property property,
                                    AnimatedValue from, AnimatedValue to, float start, float duration,
                                    Ease ease) {
    std::size_t channels = std::min(from.count, to.count);
    // Checked before `track()` is called, so that a refused tween adds no empty track.
    if (channels == 0 || channels > AnimationTrack::channelCount(property))
        throw std::invalid_argument("a tween of \"" + path + "\" gives the wrong number of channels");
    AnimationTrack& animated = track(path, property);
    float end = start + std::max(duration, 0.0f);
    for (std::size_t i = 0; i < channels; ++i) {
        Curve segment = ease == Ease::Linear ? Curve::linear(start, from[i], end, to[i])
                                             : Curve::easeInOut(start, from[i], end, to[i]);
        for (const Curve::Key& key : segment.keys())
            animated.channel(i).addKey(key);
    }
    return *this;
}

float AnimationClip::length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks_)
        length = std::max(length, track.length());
    return length;
}

float AnimationClip::localTime(double elapsed) const {
    double length = this->length();
    // A clip of no length stops here, as fmod by zero gives NaN. With length 2, 5 seconds become 1
    // when looping and 2 when played once.
    if (length <= 0) return 0;
    if (wrap_ == Wrap::Loop) return static_cast<float>(std::fmod(elapsed, length));
    return static_cast<float>(std::min(elapsed, length));
}

} // namespace perico
