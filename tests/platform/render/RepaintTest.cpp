// Which frames a host draws: a change draws (and the frames after it, while sizes
// settle), a frame that keeps the picture does not, and a slow drift draws only
// once it has moved the picture visibly from what is shown.
#include "platform/host/Repaint.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/InterfaceBuilder.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

class RepaintTest : public testing::Test {
  protected:
    RepaintTest() {
        app_.engine().sceneLoader().add("S", [this](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            panel_ = &scene.createInterfaceObject("Panel", &canvas);
            image_ = &panel_->addComponent<Image>();
        });
        app_.engine().startWith("S");
    }

    // Runs a frame; whether the host would draw it.
    bool frame() {
        app_.host().frame();
        return repaint_.needed(app_.engine(), app_.host().sceneRenderer(), app_.host().renderer());
    }
    // How many of `count` frames would be drawn.
    int drawn(int count) {
        int n = 0;
        for (int i = 0; i < count; ++i)
            n += frame();
        return n;
    }

    test::HeadlessApp app_;
    Repaint repaint_;
    SceneObject* panel_ = nullptr;
    Image* image_ = nullptr;
};

constexpr int settle = static_cast<int>(Renderer::settleFrames) + 1;

TEST_F(RepaintTest, AChangeDrawsItsFrameAndTheSettlingOnesThenTheScreenRests) {
    EXPECT_EQ(drawn(settle), settle); // the first picture
    EXPECT_EQ(drawn(30), 0);
    image_->setColor({1, 0, 0, 1});
    EXPECT_EQ(drawn(settle + 30), settle);
    repaint_.invalidate(); // the window was exposed
    EXPECT_TRUE(frame());
}

// The frame that loads a scene is not drawn: what its objects hide when they start
// would show (and be rasterised) for a frame.
TEST_F(RepaintTest, AScenesFirstDrawnFrameComesAfterItsObjectsStarted) {
    drawn(settle + 1);
    app_.engine().sceneLoader().add("T", [](Scene& scene) { test::makeCanvas(scene); });
    app_.engine().loadScene("T");
    EXPECT_FALSE(frame()); // built at this frame's end, not started
    EXPECT_TRUE(frame());
}

TEST_F(RepaintTest, ADriftDrawsOnlyOnceItShows) {
    drawn(settle + 1);
    Vec2 at = panel_->rect().anchoredPosition();
    int firstDrawn = -1;
    for (int i = 1; i <= 40 && firstDrawn < 0; ++i) {
        panel_->rect().setAnchoredPosition(at + Vec2{0.01f * static_cast<float>(i), 0});
        if (frame()) firstDrawn = i;
    }
    // A quarter pixel at 0.01 a frame, on a 1280x720 screen of interface units.
    EXPECT_GE(firstDrawn, 20);
    EXPECT_LE(firstDrawn, 30);
}

} // namespace
