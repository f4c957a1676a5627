#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <array>
#include <cstddef>

namespace perico {

// The value of an animated property as up to four channels: x, y, z of a position
// or scale, the angle of a rotation, r, g, b, a of a colour. `count` says how many
// channels were given: a tween of a Vec2 scale animates x and y and keeps z.
struct AnimatedValue {
    std::array<float, 4> channels{};
    std::size_t count = 0;

    constexpr AnimatedValue() = default;
    constexpr AnimatedValue(float angle) : channels{angle, 0, 0, 0}, count(1) {}
    constexpr AnimatedValue(Vec2 v) : channels{v.x, v.y, 0, 0}, count(2) {}
    constexpr AnimatedValue(Vec3 v) : channels{v.x, v.y, v.z, 0}, count(3) {}
    constexpr AnimatedValue(const Color& c) : channels{c.r, c.g, c.b, c.a}, count(4) {}

    constexpr float operator[](std::size_t channel) const { return channels[channel]; }
    constexpr float& operator[](std::size_t channel) { return channels[channel]; }

    constexpr Vec2 vec2() const { return {channels[0], channels[1]}; }
    constexpr Vec3 vec3() const { return {channels[0], channels[1], channels[2]}; }
    constexpr Color color() const { return {channels[0], channels[1], channels[2], channels[3]}; }
};

} // namespace perico
