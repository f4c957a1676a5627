#pragma once

#include <bitset>
#include <cstddef>
#include <vector>

namespace perico {

// Keys or buttons, each held or not, with "went down" and "went up" edges that last
// one frame. Presses and releases are queued between frames and take effect at the
// next beginFrame(), at most one change per switch a frame: a press and its release
// queued for one frame are seen in two frames (down, then up), so that no reader
// misses either edge, and a frame's edges always agree with "held".
template <std::size_t N> class SwitchSet {
  public:
    void press(std::size_t index) { queue_.push_back({index, true}); }
    void release(std::size_t index) { queue_.push_back({index, false}); }
    void releaseAll() {
        for (std::size_t i = 0; i < N; ++i)
            release(i);
    }

    void beginFrame() {
        down_.reset();
        up_.reset();
        std::vector<Event> later;
        std::bitset<N> deferred;
        for (const Event& event : queue_) {
            std::size_t i = event.index;
            if (!deferred[i] && event.pressed == held_[i]) continue; // key repeat, or a release of a free key
            if (deferred[i] || down_[i] || up_[i]) {
                deferred.set(i);
                later.push_back(event);
            } else {
                held_[i] = event.pressed;
                (event.pressed ? down_ : up_).set(i);
            }
        }
        queue_ = std::move(later);
    }

    bool down(std::size_t index) const { return down_[index]; }
    bool held(std::size_t index) const { return held_[index]; }
    bool up(std::size_t index) const { return up_[index]; }

  private:
    struct Event {
        std::size_t index;
        bool pressed;
    };

    std::bitset<N> held_, down_, up_;
    std::vector<Event> queue_;
};

} // namespace perico
