#pragma once

#include "platform/input/Touch.h"

#include <cstdint>
#include <set>
#include <vector>

namespace perico {

// The fingers on the screen, frame by frame. Events are queued between frames
// and take effect at the next beginFrame(). A finger that touches and lifts
// within one frame's events is seen as Began in that frame and Ended in the next;
// so is a finger id that the system reuses at once.
class TouchTracker {
  public:
    void began(std::int64_t id, Vec2 position) { queue_.push_back({Kind::Began, id, position}); }
    void moved(std::int64_t id, Vec2 position) { queue_.push_back({Kind::Moved, id, position}); }
    void ended(std::int64_t id, Vec2 position) { queue_.push_back({Kind::Ended, id, position}); }
    void canceled(std::int64_t id) { queue_.push_back({Kind::Canceled, id, {}}); }
    void cancelAll() { queue_.push_back({Kind::CancelAll, 0, {}}); }

    void beginFrame();

    // In the order the fingers touched down.
    const std::vector<Touch>& touches() const { return touches_; }

  private:
    enum class Kind { Began, Moved, Ended, Canceled, CancelAll };
    struct Event {
        Kind kind;
        std::int64_t id;
        Vec2 position;
    };
    using Deferred = std::set<std::int64_t>;

    void dropLifted();
    void apply(const Event& event, Deferred& deferred, std::vector<Event>& later);
    void cancelEvery(Deferred& deferred, std::vector<Event>& later);
    void finish(Touch& touch, Vec2 previous);
    Touch* find(std::int64_t id);

    std::vector<Touch> touches_;
    std::vector<Event> queue_;
};

} // namespace perico
