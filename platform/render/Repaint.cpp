/*
 * Counts down the frames still to draw; a new picture version or a lost picture restarts it at 13,
 * this frame included.
 */
#include "platform/render/Repaint.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace perico {

bool Repaint::needed(const Engine& engine) {
    std::uint64_t version = engine.pictureVersion();
    if (lost_ || version != version_) settling_ = Renderer::settleFrames + 1;
    lost_ = false;
    version_ = version;
    if (settling_ == 0) return false;
    --settling_;
    return true;
}

} // namespace perico
