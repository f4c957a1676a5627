/*
 * Checks the triangles that RoundLine builds for a thick line with round ends and corners. The
 * helpers form an independent measure: covers tells whether a triangle holds a point, and
 * distanceToPath how far that point is from the bare path. The first test compares the two over a
 * grid of points for several shapes; the second checks width and colour along a line that changes
 * in both.
 */
#include "platform/render/RoundLine.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace perico;

namespace {

// Twice the signed area of the triangle o, a, b: positive when it turns counterclockwise with y
// up. For (0, 0), (1, 0), (0, 1) it gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool covers(const RoundLine& line, Vec2 p) {
    for (std::size_t i = 0; i + 2 < line.indices.size(); i += 3) {
        Vec2 a = line.points[static_cast<std::size_t>(line.indices[i])];
        Vec2 b = line.points[static_cast<std::size_t>(line.indices[i + 1])];
        Vec2 c = line.points[static_cast<std::size_t>(line.indices[i + 2])];
        float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        // A point is outside when it lies left of one edge and right of another. Testing for mixed
        // signs accepts triangles of either winding, and a point on an edge, with a zero, counts
        // as covered.
        bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

// Needs a path with at least one point, and neighbouring points that differ, since each segment's
// squared length is a divisor.
float distanceToPath(const std::vector<Vec2>& path, Vec2 p) {
    float best = Vec2::distance(path.front(), p);
    for (std::size_t i = 1; i < path.size(); ++i) {
        Vec2 a = path[i - 1], ab = path[i] - a, ap = p - a;
        // The clamp keeps the nearest point on the segment, which gives round ends. From (0, 0) to
        // (60, 0), the point (70, 5) projects to 1.17, is held at 1 and measures about 11.2 from
        // the end.
        float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        best = std::min(best, Vec2::distance(a + ab * t, p));
    }
    return best;
}

struct Shape {
    const char* name;
    std::vector<Vec2> path;
};

} // namespace

// A pen's line: everything within half the width of the path is inked, at the ends
// and on the outside of every turn, and nothing beyond it.
TEST(RoundLine, CoversExactlyTheBandAroundItsPath) {
    const float width = 20;
    const Shape shapes[] = {
        {"straight", {{0, 0}, {60, 0}}},
        {"right angle", {{0, 0}, {50, 0}, {50, 50}}},
        {"hairpin", {{0, 0}, {50, 0}, {0, 4}}},
        {"zigzag", {{0, 0}, {20, 40}, {40, 0}, {60, 40}}},
    };
    for (const Shape& shape : shapes) {
        RoundLine line = RoundLine::build(shape.path, width, width, Color::white(), Color::white(), 2);
        int inside = 0, outside = 0;
        for (float x = -15; x <= 75; x += 1.5f)
            for (float y = -15; y <= 60; y += 1.5f) {
                float d = distanceToPath(shape.path, {x, y});
                // Points between 9.5 and 10.5 from the path are not judged, which leaves room for
                // curves made of straight edges.
                if (d < width / 2 - 0.5f) {
                    ++inside;
                    EXPECT_TRUE(covers(line, {x, y}))
                        << shape.name << " leaves (" << x << ", " << y << ") bare";
                } else if (d > width / 2 + 0.5f) {
                    ++outside;
                    EXPECT_FALSE(covers(line, {x, y})) << shape.name << " inks (" << x << ", " << y << ")";
                }
            }
        // Guards against a grid that tested nothing on one side of the edge.
        EXPECT_GT(inside, 0) << shape.name;
        EXPECT_GT(outside, 0) << shape.name;
    }
}

TEST(RoundLine, ColourAndWidthRunAlongTheLength) {
    RoundLine line = RoundLine::build({{0, 0}, {50, 0}, {100, 0}}, 10, 30, {1, 0, 0, 1}, {0, 0, 1, 1}, 2);
    // The half width grows from 5 at the start through 10 in the middle to 15 at the end, so 14 is
    // still inked here.
    EXPECT_TRUE(covers(line, {100, 14}));
    EXPECT_TRUE(covers(line, {50, 9.5f})) << "the middle is 20 wide";
    EXPECT_FALSE(covers(line, {0, 6})) << "the start is 10 wide";
    // The line's half width is 10 at x = 50, so a window of 12 takes in the outline around the
    // middle point, where red and blue must be mixed in equal parts.
    int middle = 0;
    for (std::size_t i = 0; i < line.points.size(); ++i)
        if (std::abs(line.points[i].x - 50) < 12) {
            ++middle;
            EXPECT_NEAR(line.colors[i].r, 0.5f, 1e-4f);
            EXPECT_NEAR(line.colors[i].b, 0.5f, 1e-4f);
        }
    EXPECT_GT(middle, 0);
}
