/*
 * Hands out the scripted samples at the clock's pace. Opening again rewinds to the first one, and
 * past the last it appends zeros.
 */
#include "tests/recorder/ScriptedCapture.h"

namespace perico::test {

bool ScriptedCapture::open(int frequency) {
    counter_ = FrameCounter(frequency);
    next_ = 0;
    return true;
}

void ScriptedCapture::read(double seconds, std::vector<float>& out) {
    auto frames = static_cast<std::size_t>(counter_.framesFor(seconds));
    for (std::size_t i = 0; i < frames; ++i, ++next_)
        out.push_back(next_ < samples_.size() ? samples_[next_] : 0.0f);
}

} // namespace perico::test
