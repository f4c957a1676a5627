/*
 * A two-float value vector; the compound operators, distance and lerp are built on the plain
 * operators.
 */
#pragma once

#include <cmath>

namespace perico {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares exactly, so a rounding difference in either component makes two vectors unequal.
    constexpr bool operator==(const Vec2&) const = default;

    // Component-wise product, for scales.
    constexpr Vec2 scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
    float length() const { return std::hypot(x, y); }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15. Lerp::clamped holds it to 0..1.
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

} // namespace perico
