#pragma once

#include "platform/animation/AnimatedValue.h"
#include "platform/animation/Curve.h"

#include <string>
#include <vector>

namespace perico {

class SceneObject;

// One property of one object, animated channel by channel. The object is the
// controller's own ("") or a descendant named by a path ("Cabeza/Pico"). A channel
// without keys is left as it is.
class AnimationTrack {
  public:
    enum class Property {
        Position, // anchored position of an interface object, local position of a world object
        Scale,    // local scale
        Rotation, // local rotation about z, degrees
        Color,    // colour of the object's image or text
    };

    AnimationTrack(std::string path, Property property);

    const std::string& path() const { return path_; }
    Property property() const { return property_; }
    static std::size_t channelCount(Property property);

    Curve& channel(std::size_t index) { return channels_.at(index); }
    const Curve& channel(std::size_t index) const { return channels_.at(index); }
    float length() const;

    // `current` with the keyed channels replaced by their values at `time`.
    AnimatedValue sample(float time, AnimatedValue current) const;
    // `to` with each keyed channel moved from `from` by the weight (0..1).
    AnimatedValue mix(const AnimatedValue& from, AnimatedValue to, float weight) const;

    // The animated object; throws when the path names no object.
    SceneObject& target(SceneObject& owner) const;
    AnimatedValue read(const SceneObject& target) const;
    void write(SceneObject& target, const AnimatedValue& value) const;

  private:
    std::string path_;
    Property property_;
    std::vector<Curve> channels_;
};

} // namespace perico
