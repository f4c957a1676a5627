/*
 * A three-float value vector in the manner of Vec2, with distance and lerp built on its operators.
 */
#pragma once

#include "platform/math/Vec2.h"

#include <cmath>

namespace perico {

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue = 0) : x(xValue), y(yValue), z(zValue) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected; its z is then 0.
    constexpr Vec3(Vec2 v, float zValue = 0) : x(v.x), y(v.y), z(zValue) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec3 scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Depth counts: points alike in x and y but 3 apart in z are 3 apart.
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

} // namespace perico
