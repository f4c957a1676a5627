// Every scene's headless frame against the same frame's drawing calls, none
// culled, replayed plainly (each picture rasterised at its exact size, drawn by
// the straightforward SDL call): whatever the fast path does, it must look the
// same, give or take resampling at the edges.
#include "platform/render/Surface.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PlainReplay.h"
#include "tests/support/SceneShot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace perico;

namespace {

struct Difference {
    double mean = 0;     // per channel, 0..255
    double farShare = 0; // pixels with a channel off by more than `farOff`
};

// Resampling at a picture's edges moves a channel by a few steps; a missing shape
// moves it by its whole contrast: a light blue band on white is 51 off.
constexpr int farOff = 40;

Difference compare(const Surface& a, const Surface& b) {
    Difference d;
    long total = 0, far = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Color32 p = a.pixel(x, y), q = b.pixel(x, y);
            int worst = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            far += worst > farOff;
        }
    double pixels = static_cast<double>(a.width()) * a.height();
    d.mean = static_cast<double>(total) / (pixels * 3);
    d.farShare = static_cast<double>(far) / pixels;
    return d;
}

bool looksAlike(const Difference& d) {
    return d.mean < 1.5 && d.farShare < 0.005;
}

// The frame's calls as drawn, none culled.
DrawList record(test::HeadlessApp& app) {
    DrawList list;
    app.host().sceneRenderer().setCulling(false);
    app.host().renderer().record(&list);
    app.host().render();
    app.host().renderer().record(nullptr);
    app.host().sceneRenderer().setCulling(true);
    return list;
}

Surface replayed(const DrawList& list) {
    test::PlainReplay plain(1280, 720);
    plain.draw(list);
    return plain.capture();
}

std::string fileName(std::string label) {
    std::replace(label.begin(), label.end(), ' ', '_');
    return label;
}

// One test for all: the scenes are known only once every static of the app is made.
TEST(Screenshot, EverySceneLooksAsThePlainDrawingOfTheSameCalls) {
    for (const test::SceneShot& shot : test::SceneShot::all()) {
        SCOPED_TRACE(shot.label);
        test::HeadlessApp app;
        shot.setUp(app);
        // The first frame drawn (what a screenshot shows), then the next, drawn as a
        // running app draws every frame, with its animations on the move.
        for (int drawn = 0; drawn < 2; ++drawn) {
            SCOPED_TRACE(drawn == 0 ? "first frame drawn" : "next frame");
            if (drawn > 0) app.host().frame();
            Surface fast = app.host().render();
            DrawList list = record(app);
            Surface reference = replayed(list);

            ASSERT_FALSE(list.calls().empty());
            ASSERT_EQ(fast.width(), reference.width());
            Difference d = compare(fast, reference);
            if (!looksAlike(d)) {
                std::string name = testing::TempDir() + fileName(shot.label) + "-" + std::to_string(drawn);
                fast.savePng(name + "-fast.png");
                reference.savePng(name + "-plain.png");
            }
            EXPECT_LT(d.mean, 1.5) << shot.label << ": pictures saved in " << testing::TempDir();
            EXPECT_LT(d.farShare, 0.005) << shot.label;
        }
    }
}

// The rule itself: the letters' board with its band and arrows (line meshes) left
// out of the replay must not pass for the frame drawn.
TEST(Screenshot, AReplayMissingTheLettersBandIsCaught) {
    test::HeadlessApp app;
    test::SceneShot shot{"Abecedario", "Abecedario", "", false, ""};
    shot.setUp(app);
    Surface fast = app.host().render();
    DrawList list = record(app);
    DrawList withoutLines;
    for (const DrawCall& call : list.calls())
        if (call.kind != DrawCall::Kind::Mesh) withoutLines.add(call);
    ASSERT_LT(withoutLines.calls().size(), list.calls().size()) << "the letters' board draws no line meshes";
    EXPECT_TRUE(looksAlike(compare(fast, replayed(list))));
    EXPECT_FALSE(looksAlike(compare(fast, replayed(withoutLines))));
}

} // namespace
