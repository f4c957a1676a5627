#pragma once

#include "platform/math/Vec2.h"

#include <cmath>
#include <numbers>

namespace perico {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    constexpr bool operator==(const Affine2D&) const = default;

    static Affine2D translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D rotation(float degrees) {
        float r = degrees * std::numbers::pi_v<float> / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translate, then rotate, then scale, as a transform places its children.
    static Affine2D trs(Vec2 t, float degrees, Vec2 s) {
        return translation(t) * rotation(degrees) * scaling(s);
    }

    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    float determinant() const { return a * d - b * c; }
    Affine2D inverse() const {
        float det = determinant();
        if (std::abs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Lengths of the mapped unit axes: the world scale of a transform.
    Vec2 axisScale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
    float rotationDegrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }
};

} // namespace perico
