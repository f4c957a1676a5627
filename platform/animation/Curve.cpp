#include "platform/animation/Curve.h"

#include <algorithm>

namespace perico {

namespace {

bool keyBefore(float time, const Curve::Key& key) {
    return time < key.time;
}

} // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::easeInOut(float t0, float a, float t1, float b) {
    if (!(t1 > t0)) return Curve({{t0, b}});
    return Curve({{t0, a}, {t1, b}});
}

Curve Curve::linear(float t0, float a, float t1, float b) {
    if (!(t1 > t0)) return Curve({{t0, b}});
    float slope = (b - a) / (t1 - t0);
    return Curve({{t0, a, slope, slope}, {t1, b, slope, slope}});
}

Curve Curve::constant(float t0, float t1, float value) {
    return Curve({{t0, value}, {t1, value}});
}

void Curve::addKey(Key key) {
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key.time, keyBefore), key);
}

float Curve::firstTime() const {
    return keys_.empty() ? 0 : keys_.front().time;
}

float Curve::lastTime() const {
    return keys_.empty() ? 0 : keys_.back().time;
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written so that a NaN time reads the first value instead of indexing past the end.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (!(time < keys_.back().time)) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, keyBefore);
    return segment(*(next - 1), *next, time);
}

// Hermite form with the value terms gathered as a + (b - a) * h, so that flat keys
// give exactly the ease-in-out formula and exactly a and b at the ends.
float Curve::segment(const Key& from, const Key& to, float time) {
    float span = to.time - from.time;
    float s = (time - from.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float blend = 3 * s2 - 2 * s3;
    float slopes = span * ((s3 - 2 * s2 + s) * from.outTangent + (s3 - s2) * to.inTangent);
    return from.value + (to.value - from.value) * blend + slopes;
}

} // namespace perico
