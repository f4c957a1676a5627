// The input script's trace: a finger pressed at the first pixel, moved through the
// others at an even speed, and lifted at the last.

#include "platform/core/Behaviour.h"
#include "platform/host/InputScript.h"
#include "platform/host/InputScriptPlayer.h"
#include "platform/input/Input.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

// Keeps where the one finger is in every frame (screen pixels, y up).
class FingerLog : public Behaviour {
  public:
    std::vector<Vec2> seen;
    std::vector<Touch::Phase> phases;
    void update() override {
        const Input& input = *engine().system<Input>();
        if (input.touchCount() != 1) return;
        seen.push_back(input.touch(0).position);
        phases.push_back(input.touch(0).phase);
    }
};

} // namespace

TEST(TraceScript, BadTracesAreRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 trace 0.5 10 10", "two pixels or more"},
        {"1 trace 0.5 10 10 20", "in pairs"},
        {"1 trace fast 10 10 20 20", "not a duration"},
    };
    for (const auto& [line, reason] : cases) {
        try {
            InputScript::parse(line);
            ADD_FAILURE() << line << " was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}

TEST(TraceScript, TheFingerFollowsThePathAtAnEvenSpeedAndLiftsAtItsEnd) {
    test::TestEngine test;
    test.engine().setScreenSize({1280, 720});
    // An L: 300 pixels right, then 300 down (y grows downwards in scripts), over 1 s.
    test.engine().addSystem<InputScriptPlayer>(InputScript::parse("0.1 trace 1 100 100 400 100 400 400"));
    FingerLog* log = nullptr;
    test.start("A", [&](Scene& scene) { log = &scene.createObject("Registro").addComponent<FingerLog>(); });
    test.seconds(1.5);
    ASSERT_GE(log->seen.size(), 60u);
    EXPECT_EQ(log->phases.front(), Touch::Phase::Began);
    EXPECT_EQ(log->seen.front(), (Vec2{100, 620}));
    EXPECT_EQ(log->phases.back(), Touch::Phase::Ended);
    EXPECT_EQ(log->seen.back(), (Vec2{400, 320}));
    bool turned = false;
    for (std::size_t i = 2; i + 1 < log->seen.size(); ++i) {
        float step = Vec2::distance(log->seen[i - 1], log->seen[i]);
        turned = turned || log->seen[i].y < 620;
        // 600 pixels in 60 frames; the frame over the corner cuts it.
        EXPECT_NEAR(step, 10, 3) << "frame " << i;
    }
    EXPECT_TRUE(turned);
}
