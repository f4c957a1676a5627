/*
 * Checks curve evaluation and clamped interpolation by comparing results with values worked out by
 * hand. Curves come from factories, from a key list or from keys added one by one, and are then
 * read at times inside, on and outside their range. Small structs carry the parameters of the
 * table-driven tests, and their PrintTo overloads let GoogleTest name a failing case instead of
 * dumping bytes. Exact comparison is used where a stored value must come back unchanged, and a
 * tolerance where arithmetic rounds.
 */
#include "platform/animation/Curve.h"
#include "platform/math/Lerp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace perico;

namespace {

struct CurvePoint {
    const char* what;
    float time;
    float expected;
};

void PrintTo(const CurvePoint& p, std::ostream* out) {
    *out << p.what;
}

// Ease-in-out from (1, 2) to (3, 6): s = (t - 1) / 2, value 2 + 4(3s² - 2s³).
class EaseInOutPoints : public testing::TestWithParam<CurvePoint> {};

// At time 1.5, s is 0.25, so 3s² - 2s³ is 0.15625 and the value is 2 + 4 * 0.15625 = 2.625.
TEST_P(EaseInOutPoints, FollowsTheSmoothStep) {
    Curve curve = Curve::easeInOut(1, 2, 3, 6);
    EXPECT_FLOAT_EQ(curve.evaluate(GetParam().time), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Curve, EaseInOutPoints,
                         testing::Values(CurvePoint{"a quarter in", 1.5f, 2.625f},
                                         CurvePoint{"halfway", 2.0f, 4.0f},
                                         CurvePoint{"three quarters in", 2.5f, 5.375f}));

// 0.3 and 0.7 have no exact float form, so the exact comparison fails if an end is recomputed with
// rounding instead of returned as stored.
TEST(Curve, EaseInOutIsExactAtBothEndsAndHoldsOutside) {
    Curve curve = Curve::easeInOut(0, 0.3f, 1, 0.7f);
    EXPECT_EQ(curve.evaluate(-5), 0.3f);
    EXPECT_EQ(curve.evaluate(0), 0.3f);
    EXPECT_EQ(curve.evaluate(1), 0.7f);
    EXPECT_EQ(curve.evaluate(40), 0.7f);
}

TEST(Curve, EaseInOutFlatAtTheEnds) {
    // Flat tangents: a tiny step away from an end changes the value far less than the step.
    Curve curve = Curve::easeInOut(0, 0, 1, 1);
    // The smooth step gives about 0.0003 at 0.01, where a straight line would give 0.01 and fail
    // the bound.
    EXPECT_LT(curve.evaluate(0.01f), 0.001f);
    EXPECT_GT(curve.evaluate(0.99f), 0.999f);
}

struct DegenerateCase {
    const char* what;
    float t0, t1;
};

void PrintTo(const DegenerateCase& c, std::ostream* out) {
    *out << c.what;
}

// The end may equal the start or lie before it; both leave no positive duration to divide by.
class EndNotAfterStart : public testing::TestWithParam<DegenerateCase> {};

TEST_P(EndNotAfterStart, GivesTheEndValueEverywhere) {
    const DegenerateCase& c = GetParam();
    // Both factories must agree: the end value 9 wins at any sampled time, even before the start,
    // and 5 is never seen. For keys 1 and 0.5 the sampled times are -1, 1, 0.5, 0.75 and 10.
    for (Curve curve : {Curve::easeInOut(c.t0, 5, c.t1, 9), Curve::linear(c.t0, 5, c.t1, 9)})
        for (float time : {-1.0f, c.t0, c.t1, 0.5f * (c.t0 + c.t1), 10.0f}) {
            float value = curve.evaluate(time);
            EXPECT_EQ(value, 9) << c.what << " at " << time;
        }
}

INSTANTIATE_TEST_SUITE_P(Curve, EndNotAfterStart,
                         testing::Values(DegenerateCase{"zero length", 0, 0},
                                         DegenerateCase{"zero length later", 2, 2},
                                         DegenerateCase{"end before start", 1, 0.5f}));

// The slopes 3t² at 0, 1 and 2 are 0, 3 and 12, given on both sides of a key. Samples fall in both
// segments, so a wrong tangent or a missing scale by segment length shows up.
TEST(Curve, HermiteKeysWithTheirTangentsReproduceACubic) {
    // t³ on 0..2 with its slopes 3t² at the keys: a Hermite spline is exact for a cubic.
    Curve cube({{0, 0, 0, 0}, {1, 1, 3, 3}, {2, 8, 12, 12}});
    struct Sample {
        float time, expected;
    };
    for (Sample s :
         {Sample{0.5f, 0.125f}, Sample{0.25f, 0.015625f}, Sample{1.5f, 3.375f}, Sample{1.75f, 5.359375f}})
        EXPECT_NEAR(cube.evaluate(s.time), s.expected, 1e-5f) << "at " << s.time;
}

TEST(Curve, ClampedOutsideItsKeys) {
    // The steep tangents would show any extrapolation: continuing the slope 9 back to time 0 would
    // give -5 instead of 4.
    Curve curve({{1, 4, 9, 9}, {2, 6, -9, -9}});
    EXPECT_EQ(curve.evaluate(0), 4);
    EXPECT_EQ(curve.evaluate(3), 6);
}

TEST(Curve, KeysAddedOutOfOrderAreSorted) {
    Curve curve;
    curve.addKey({2, 20});
    curve.addKey({-1, 5});
    curve.addKey({0.5f, 10});
    EXPECT_EQ(curve.firstTime(), -1);
    EXPECT_EQ(curve.lastTime(), 2);
    // The length is the time span, 2 - (-1) = 3.
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.evaluate(0.5f), 10);
    EXPECT_GT(curve.evaluate(1.25f), 10);
    EXPECT_LT(curve.evaluate(1.25f), 20);
}

// The segment between the two keys at time 1 has no length, so interpolating inside it would
// divide zero by zero. Just before 1 the earlier key holds, and at 1 the later one already does.
TEST(Curve, TwoKeysAtOneTimeMakeAJumpWithoutNaN) {
    Curve curve({{0, 0}, {1, 0}, {1, 5}, {2, 5}});
    EXPECT_EQ(curve.evaluate(0.999f), 0);
    EXPECT_EQ(curve.evaluate(1), 5);
    EXPECT_EQ(curve.evaluate(1.5f), 5);
}

// Comparisons with NaN are false, so range checks alone do not catch such a time; the first value
// must come back rather than NaN.
TEST(Curve, NaNTimeReadsTheFirstValue) {
    Curve curve = Curve::easeInOut(0, 3, 1, 4);
    EXPECT_EQ(curve.evaluate(std::numeric_limits<float>::quiet_NaN()), 3);
}

TEST(Curve, LinearAndConstantFactories) {
    Curve line = Curve::linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(line.evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(line.evaluate(1.5f), 7.5f);
    Curve flat = Curve::constant(1, 4, 3);
    EXPECT_EQ(flat.evaluate(2.5f), 3);
    EXPECT_EQ(flat.length(), 3);
}

TEST(Curve, EmptyCurveReadsZero) {
    Curve curve;
    EXPECT_TRUE(curve.empty());
    EXPECT_EQ(curve.evaluate(1), 0);
    EXPECT_EQ(curve.length(), 0);
}

struct LerpCase {
    float f, expected;
};

void PrintTo(const LerpCase& c, std::ostream* out) {
    *out << "factor " << c.f;
}

// The scalar runs from 2 to 6, so factor 0.25 gives 2 + 0.25 * 4 = 3, while -1 and 3 stop at 2 and
// 6. The vector and colour ends are the same numbers negated or divided by ten, which lets one
// expected value serve them too.
class ClampedLerp : public testing::TestWithParam<LerpCase> {};

TEST_P(ClampedLerp, HoldsTheFactorToZeroOne) {
    auto [f, expected] = GetParam();
    EXPECT_FLOAT_EQ(Lerp::clamped(2.0f, 6.0f, f), expected);
    Vec3 v = Lerp::clamped(Vec3{2, -2, 0}, Vec3{6, -6, 1}, f);
    EXPECT_FLOAT_EQ(v.x, expected);
    EXPECT_FLOAT_EQ(v.y, -expected);
    Vec2 w = Lerp::clamped(Vec2{2, 0}, Vec2{6, 0}, f);
    EXPECT_FLOAT_EQ(w.x, expected);
    Color c = Lerp::clamped(Color{0.2f, 0, 0, 1}, Color{0.6f, 0, 0, 1}, f);
    EXPECT_FLOAT_EQ(c.r, expected / 10);
}

INSTANTIATE_TEST_SUITE_P(Lerp, ClampedLerp,
                         testing::Values(LerpCase{-1, 2}, LerpCase{0, 2}, LerpCase{0.25f, 3}, LerpCase{1, 6},
                                         LerpCase{3, 6}));

} // namespace
