/*
 * Drives an engine by hand: builders are registered with the scene loader, start() makes one the
 * active scene, and the test then advances time in whole frames of frameTime.
 */
#include "tests/support/TestEngine.h"

#include "platform/host/StandardSystems.h"

#include <cmath>

namespace perico::test {

TestEngine::TestEngine() : engine_(fixture_.platform()) {
    addStandardSystems(engine_);
}

void TestEngine::addScene(const std::string& name, std::function<void(Scene&)> builder) {
    engine_.sceneLoader().add(name, std::move(builder));
}

Scene& TestEngine::start(const std::string& name, std::function<void(Scene&)> builder) {
    addScene(name, std::move(builder));
    engine_.startWith(name);
    return engine_.activeScene();
}

void TestEngine::frames(int count) {
    for (int i = 0; i < count; ++i)
        engine_.frame(frameTime);
}

void TestEngine::seconds(double seconds) {
    // The tiny subtraction absorbs rounding: if 0.1 s came out a hair above 6 frames, ceil alone
    // would run 7. A real fraction still rounds up, so 0.11 s (6.6 frames) runs 7.
    frames(static_cast<int>(std::ceil(seconds / frameTime - 1e-9)));
}

} // namespace perico::test
