#pragma once

#include <vector>

namespace perico {

// A value over time, through keys joined by cubic Hermite segments. Before the
// first key it holds the first value, after the last key the last value.
class Curve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;  // slope arriving at the key
        float outTangent = 0; // slope leaving it
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    // a + (b - a)(3s² - 2s³) with s = (t - t0) / (t1 - t0) held to 0..1: flat at both
    // ends. When t1 is not after t0 the curve is b everywhere.
    static Curve easeInOut(float t0, float a, float t1, float b);
    // A straight line from (t0, a) to (t1, b); b everywhere when t1 is not after t0.
    static Curve linear(float t0, float a, float t1, float b);
    static Curve constant(float t0, float t1, float value);

    float evaluate(float time) const;

    // Keeps the keys in time order; a key at the time of another goes after it,
    // so two keys at one time make a jump.
    void addKey(Key key);
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    float firstTime() const;
    float lastTime() const;
    float length() const { return lastTime() - firstTime(); }

  private:
    static float segment(const Key& from, const Key& to, float time);

    std::vector<Key> keys_;
};

} // namespace perico
