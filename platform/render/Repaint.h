#pragma once

#include <cstdint>

namespace perico {

class Engine;

// Which frames a host must draw: one whose picture may differ from the last shown
// (the engine's picture version moved, or the shown picture was lost), and the few
// after it while the renderer settles moving pictures on their exact textures.
// Any other frame would show the same picture again, so a host neither draws nor
// presents it, and may wait for the next event or the next frame's time instead.
class Repaint {
public:
    // After the engine's frame: whether to draw it.
    bool needed(const Engine& engine);
    // What was shown is gone or stale (the window was exposed, shown again or resized).
    void invalidate() { lost_ = true; }

private:
    std::uint64_t version_ = 0;
    std::int64_t settling_ = 0;   // frames still to draw after the last change
    bool lost_ = true;
};

} // namespace perico
