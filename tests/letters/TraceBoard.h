#pragma once

#include "Scripts/Abecedario/DibujarLetrasABC.h"
#include "Scripts/Abecedario/DrawPathChecker.h"
#include "tests/support/TestEngine.h"

#include <string>

namespace perico {
class Camera;
class LineRenderer;
class Slider;
} // namespace perico

namespace letters {

// A small tracing board: a camera (72 pixels a unit at 1280 x 720), the tagged board,
// one letter that is a straight stroke of 40 points from (-2, 0) to (1.9, 0), the pen,
// the verifier with its checker and bar, the stroke drawer and one button at the top
// left of the screen. A finger is both a touch and a pointer, as on a device.
class TraceBoard {
  public:
    static constexpr int letterPoints = 40;
    static constexpr int maxDraws = 5;

    TraceBoard();

    void press(perico::Vec2 world);
    void moveTo(perico::Vec2 world);
    void lift();
    // Press at `from`, move to `to` in `steps` frames (and let the physics catch up), lift.
    void stroke(perico::Vec2 from, perico::Vec2 to, int steps = 20);
    void pressButton();
    void frames(int count) { test_.frames(count); }

    DibujarLetrasABC& drawer() const { return *drawer_; }
    DrawPathChecker& checker() const { return *checker_; }
    perico::Slider& bar() const { return *bar_; }
    std::vector<perico::LineRenderer*> strokes() const;
    int strokePoints(std::size_t stroke) const;
    perico::Engine& engine() { return test_.engine(); }

  private:
    perico::Vec2 screen(perico::Vec2 world) const;
    perico::Vec2 buttonCentre() const;
    void send(int kind, perico::Vec2 at);

    perico::test::TestEngine test_;
    perico::Ref<perico::Camera> camera_;
    perico::Ref<DibujarLetrasABC> drawer_;
    perico::Ref<DrawPathChecker> checker_;
    perico::Ref<perico::Slider> bar_;
    perico::Vec2 finger_;
};

} // namespace letters
