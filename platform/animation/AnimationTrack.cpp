/*
 * Connects curves to the properties of scene objects. A layer finds the target, reads its present
 * value, samples the curves over that value, mixes the result with the pose a blend started from,
 * and writes it back. Reading and writing have to address the same property in the same way, and a
 * channel without keys passes through each step unchanged.
 */
#include "platform/animation/AnimationTrack.h"

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <stdexcept>

namespace perico {

namespace {

Graphic& graphicOf(const SceneObject& target) {
    Graphic* graphic = target.getComponent<Graphic>();
    if (!graphic) throw std::runtime_error("\"" + target.name() + "\" has no image or text to colour");
    return *graphic;
}

} // namespace

AnimationTrack::AnimationTrack(std::string path, Property property)
    : path_(std::move(path)), property_(property), channels_(channelCount(property)) {}

// Position has three channels even on an interface object, where the third is dropped when
// written.
std::size_t AnimationTrack::channelCount(Property property) {
    switch (property) {
    case Property::Rotation:
        return 1;
    case Property::Color:
        return 4;
    case Property::Position:
    case Property::Scale:
        break;
    }
    return 3;
}

// Measured from time 0 and not from the first key: a channel with keys at 1 s and 3 s gives 3,
// although that curve's own length is 2. A track without keys gives 0.
float AnimationTrack::length() const {
    float length = 0;
    for (const Curve& curve : channels_)
        if (!curve.empty()) length = std::max(length, curve.lastTime());
    return length;
}

// Empty channels must be skipped here, since an empty curve evaluates to 0 and would overwrite the
// object's value.
AnimatedValue AnimationTrack::sample(float time, AnimatedValue current) const {
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (!channels_[i].empty()) current[i] = channels_[i].evaluate(time);
    return current;
}

// From 10 to 20 at weight 0.25 gives 12.5. An unkeyed channel keeps the value in `to`, which the
// layer has just read from the object, so changes made to it during the blend survive.
AnimatedValue AnimationTrack::mix(const AnimatedValue& from, AnimatedValue to, float weight) const {
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (!channels_[i].empty()) to[i] = from[i] + (to[i] - from[i]) * weight;
    return to;
}

// The path is looked up on every call and no pointer is kept, so a child that is replaced or
// removed cannot leave a stale one behind.
SceneObject& AnimationTrack::target(SceneObject& owner) const {
    if (path_.empty()) return owner;
    SceneObject* found = owner.find(path_);
    if (!found)
        throw std::runtime_error("no object \"" + path_ + "\" under \"" + owner.name() + "\" to animate");
    return *found;
}

AnimatedValue AnimationTrack::read(const SceneObject& target) const {
    const Transform& transform = target.transform();
    // Uses the same choice of anchored or local position as write(); if the two differed, unkeyed
    // channels would be written back from another coordinate system.
    switch (property_) {
    case Property::Position:
        if (const RectTransform* rect = target.rectTransform()) return Vec3(rect->anchoredPosition());
        return transform.localPosition();
    case Property::Scale:
        return transform.localScale();
    case Property::Rotation:
        return transform.localRotation();
    case Property::Color:
        return graphicOf(target).color();
    }
    return {};
}

void AnimationTrack::write(SceneObject& target, const AnimatedValue& value) const {
    Transform& transform = target.transform();
    switch (property_) {
    case Property::Position:
        // The depth of an interface object is not animated: its layout has no use for it.
        if (RectTransform* rect = target.rectTransform())
            rect->setAnchoredPosition(value.vec2());
        else
            transform.setLocalPosition(value.vec3());
        break;
    case Property::Scale:
        transform.setLocalScale(value.vec3());
        break;
    case Property::Rotation:
        transform.setLocalRotation(value[0]);
        break;
    case Property::Color:
        graphicOf(target).setColor(value.color());
        break;
    }
}

} // namespace perico
