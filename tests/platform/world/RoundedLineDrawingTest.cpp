// A rounded line on screen: round ends beyond its last points and a round outer
// corner at a turn, where a plain line stops flat at its ends and fills a square.

#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "platform/render/Surface.h"
#include "platform/world/Camera.h"
#include "platform/world/LineRenderer.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

// A 200 x 100 screen, 10 pixels a unit, world (0, 0) at its centre; an L-shaped
// line 2 units wide from (-6, 0) to (2, 0) and up to (2, 3).
Surface drawL(bool rounded) {
    SdlRuntime sdl(false);
    test::TestEngine test;
    addStandardSystems(test.engine());
    HeadlessHost host(test.engine(), 200, 100);
    test.start("A", [&](Scene& scene) {
        SceneObject& eye = scene.createObject("Main Camera");
        eye.transform().setPosition({0, 0, -10});
        eye.addComponent<Camera>().setBackgroundColor({0, 0, 0, 1});
        auto& line = scene.createObject("Linea").addComponent<LineRenderer>();
        line.setPositions({{-6, 0, 0}, {2, 0, 0}, {2, 3, 0}});
        line.setWidth(2);
        line.setStartColor({1, 1, 1, 1});
        line.setEndColor({1, 1, 1, 1});
        line.setRounded(rounded);
    });
    host.frame();
    return host.render();
}

bool inked(const Surface& shot, float x, float y) {
    return shot.pixel(static_cast<int>(100 + x * 10), static_cast<int>(50 - y * 10)).r > 128;
}

} // namespace

TEST(RoundedLineDrawing, EndsAndCornersAreRoundOnlyWhenAsked) {
    struct Spot {
        float x, y;
        bool rounded, plain; // inked in each drawing
        const char* what;
    };
    const Spot spots[] = {
        {-6.7f, 0, true, false, "the round start"},
        {2, 3.7f, true, false, "the round end"},
        {2.6f, -0.6f, true, true, "the outer corner"},
        {-7.2f, 0, false, false, "beyond the start's half width"},
        {2.9f, -0.9f, false, true, "the square's corner, beyond the half width"},
        {0, 0.5f, true, true, "the middle of the line"},
    };
    const Surface round = drawL(true), plain = drawL(false);
    for (const Spot& spot : spots) {
        EXPECT_EQ(inked(round, spot.x, spot.y), spot.rounded) << spot.what;
        EXPECT_EQ(inked(plain, spot.x, spot.y), spot.plain) << spot.what << " (plain)";
    }
}
