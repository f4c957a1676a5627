#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Vec2.h"
#include "tests/support/ClassWideState.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace perico {
class SceneObject;
}

namespace perico::test {

class TestEngine;

// A voice of `seconds` of a quiet tone, named `name`.
std::shared_ptr<const AudioClip> voice(const std::string& name, float seconds);

// A parent's recording of `seconds`, as the recorder leaves it, at the store path
// of folder + "/" + name.
void writeRecording(std::string_view folder, std::string_view name, float seconds);
void setUseRecordedAudio(const std::string& value);

// Frames after a moment until a delay of `seconds` has run out: a delayed call
// fires in the first frame at or past its time.
inline int framesUntil(double seconds) {
    return static_cast<int>(std::ceil(seconds * 60 - 1e-4));
}

// The errors the platform logged so far, such as those the engine caught in a behaviour.
std::vector<std::string> loggedErrors();

// Presses and releases a pointer on an object's centre, a frame each.
void tap(TestEngine& test, const SceneObject& object);

} // namespace perico::test
