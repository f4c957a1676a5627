// A host draws a frame only when the engine's picture version moved since the last
// one (see Repaint): every scene, run as a child sees it, must draw exactly the same
// calls in any frame that left the version where it was, or a resting window would
// show a stale picture.
#include "platform/render/DrawList.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/SceneShot.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

constexpr int framesWatched = 90;

DrawList drawnCalls(test::HeadlessApp& app) {
    DrawList list;
    app.host().renderer().record(&list);
    app.host().draw();
    app.host().renderer().record(nullptr);
    return list;
}

TEST(StillFrames, AFrameThatKeepsThePictureVersionDrawsTheSameCalls) {
    int stillFrames = 0;
    for (test::SceneShot shot : test::SceneShot::all()) {
        SCOPED_TRACE(shot.label);
        shot.frames = 1; // from the scene's first frame on, its opening animations too
        test::HeadlessApp app;
        shot.setUp(app);
        DrawList before = drawnCalls(app);
        std::uint64_t version = app.engine().pictureVersion();
        for (int frame = 0; frame < framesWatched; ++frame) {
            app.host().frame();
            DrawList now = drawnCalls(app);
            if (app.engine().pictureVersion() == version) {
                ++stillFrames;
                ASSERT_TRUE(now == before)
                    << "frame " << frame << " drew something else with the version unmoved";
            }
            version = app.engine().pictureVersion();
            before = std::move(now);
        }
    }
    // Most scenes come to rest within their first seconds.
    EXPECT_GT(stillFrames, 0);
}

} // namespace
