/*
 * Turns a path into triangles, appended by one builder to the line's point, colour and index
 * lists. The path's running length is measured first, since every width and colour is taken from a
 * point's share of it. Then, point by point, the segment arriving there is added, followed by a
 * disc at an end or sharp turn, or a bevel at a shallow one.
 */
#include "platform/render/RoundLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace perico {

namespace {

// Below this turn (radians) a joint is closed by a flat corner, which lies within a
// fraction of a pixel of the round one and costs two triangles instead of a disc.
constexpr float roundTurn = 0.35f;
constexpr float overlap = 0.5f; // pixels

float turnOf(Vec2 before, Vec2 at, Vec2 after) {
    Vec2 a = at - before, b = after - at;
    float la = a.length(), lb = b.length();
    // A repeated point has no direction, so it counts as no turn rather than dividing by zero.
    if (la <= 0 || lb <= 0) return 0;
    // Rounding can push the cosine just past 1, where acos gives no number.
    float cosine = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f);
    return std::acos(cosine);
}

class Builder {
  public:
    explicit Builder(RoundLine& line) : line_(line) {}

    // Points and colours grow together, so the returned index fits both lists.
    int add(Vec2 point, const Color& color) {
        line_.points.push_back(point);
        line_.colors.push_back(color);
        return static_cast<int>(line_.points.size()) - 1;
    }
    void triangle(int a, int b, int c) { line_.indices.insert(line_.indices.end(), {a, b, c}); }

    void disc(Vec2 centre, float radius, const Color& color, float pixelsPerSide) {
        if (radius <= 0) return;
        float circumference = 2 * std::numbers::pi_v<float> * radius;
        // Radius 10 at 4 pixels a side: 62.8 / 4 rounds up to 16 sides. Radius 2 would get 4, so
        // it is raised to 8.
        int sides = std::clamp(static_cast<int>(std::ceil(circumference / pixelsPerSide)), 8, 96);
        int middle = add(centre, color);
        int first = static_cast<int>(line_.points.size());
        for (int i = 0; i < sides; ++i) {
            float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
            add(centre + Vec2{std::cos(angle), std::sin(angle)} * radius, color);
        }
        for (int i = 0; i < sides; ++i)
            triangle(middle, first + i, first + (i + 1) % sides);
    }

    // Fills the wedges that two segments leave open at a shallow joint, on both sides.
    void bevel(Vec2 before, Vec2 at, Vec2 after, float radius, const Color& color) {
        auto across = [](Vec2 from, Vec2 to) {
            float length = Vec2::distance(from, to);
            return length > 0 ? Vec2{-(to.y - from.y) / length, (to.x - from.x) / length} : Vec2{};
        };
        // Only the outer side of a turn is open; filling both saves finding out which, and the
        // inner triangle falls on the segments. A zero-length neighbour gives a zero offset, so
        // both triangles have no area.
        Vec2 first = across(before, at) * radius, second = across(at, after) * radius;
        int middle = add(at, color);
        int a = add(at + first, color), b = add(at + second, color);
        int c = add(at - first, color), d = add(at - second, color);
        triangle(middle, a, b);
        triangle(middle, c, d);
    }

    void segment(Vec2 a, Vec2 b, float widthA, float widthB, const Color& colorA, const Color& colorB) {
        float length = Vec2::distance(a, b);
        if (length <= 0) return;
        Vec2 along = (b - a) / length;
        Vec2 across{-along.y, along.x};
        // Neighbouring parts overlap a little: a rasteriser leaves hairline cracks
        // between triangles that meet edge to edge.
        a -= along * overlap;
        b += along * overlap;
        int p = add(a - across * (widthA / 2), colorA);
        int q = add(a + across * (widthA / 2), colorA);
        int r = add(b + across * (widthB / 2), colorB);
        int s = add(b - across * (widthB / 2), colorB);
        triangle(p, q, r);
        triangle(p, r, s);
    }

  private:
    RoundLine& line_;
};

} // namespace

RoundLine RoundLine::build(const std::vector<Vec2>& path, float startWidth, float endWidth,
                           const Color& start, const Color& end, float pixelsPerSide) {
    RoundLine line;
    // A single point passes through and becomes one disc of the start width.
    if (path.empty()) return line;
    std::vector<float> run(path.size(), 0);
    for (std::size_t i = 1; i < path.size(); ++i)
        run[i] = run[i - 1] + Vec2::distance(path[i - 1], path[i]);
    float total = run.back();
    // Legs of 30 and 10 put the middle point at 0.75: widths 8 to 4 give it 5, so radius 2.5. When
    // all points coincide the start values hold.
    auto along = [&](std::size_t i) { return total > 0 ? run[i] / total : 0.0f; };
    auto width = [&](std::size_t i) { return startWidth + (endWidth - startWidth) * along(i); };
    auto color = [&](std::size_t i) { return Color::lerp(start, end, along(i)); };

    Builder builder(line);
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) builder.segment(path[i - 1], path[i], width(i - 1), width(i), color(i - 1), color(i));
        bool atAnEnd = i == 0 || i + 1 == path.size();
        // The end test must come first: turnOf reads the points on either side, which an end
        // lacks.
        if (atAnEnd || turnOf(path[i - 1], path[i], path[i + 1]) > roundTurn)
            builder.disc(path[i], width(i) / 2, color(i), pixelsPerSide);
        else
            builder.bevel(path[i - 1], path[i], path[i + 1], width(i) / 2, color(i));
    }
    return line;
}

} // namespace perico
