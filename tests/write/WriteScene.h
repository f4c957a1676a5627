#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec2.h"
#include "tests/support/ClassWideState.h"
#include "tests/support/TestEngine.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace perico::test {

// A small scene for the Write test's behaviours on a 1280 x 720 screen at interface
// scale 1: a canvas and an inactive group under it, which the test fills and then
// activates, as the lesson scene activates the chosen test. The class-wide state of
// the test starts as a fresh run has it, and no behaviour may log an error.
class WriteScene {
  public:
    using Builder = std::function<void(Scene& scene, SceneObject& group)>;

    explicit WriteScene(Builder build);
    ~WriteScene();

    void activate();

    // A tile: an 80 x 80 image with a child text, an audio player with `clip`, a
    // trigger of its size and a button.
    static SceneObject& tile(Scene& scene, SceneObject& parent, const std::string& name,
                             const std::string& text, Vec2 position, std::shared_ptr<const AudioClip> clip);
    // A white image with a child text and a trigger: a slot or a box.
    static SceneObject& target(Scene& scene, SceneObject& parent, const std::string& name,
                               const std::string& text, Vec2 position, Vec2 size = {80, 80});

    // The object's centre on the screen.
    static Vec2 centre(const SceneObject& object);
    // Presses on `from`, moves straight to the screen point `to` a few units a frame and lifts.
    void drag(const SceneObject& from, Vec2 to);
    void drag(const SceneObject& from, const SceneObject& to) { drag(from, centre(to)); }
    void tap(const SceneObject& object);

    TestEngine test;

  private:
    Ref<SceneObject> group_;
};

// A quiet tone of `seconds`, named `name`.
std::shared_ptr<const AudioClip> clip(const std::string& name, float seconds);
// Frames after a moment until a delay of `seconds` has run out.
inline int framesUntil(double seconds) {
    return static_cast<int>(std::ceil(seconds * 60 - 1e-4));
}

} // namespace perico::test
