/*
 * Applies queued touch events to the list of fingers once a frame, holding back those that would
 * hide a phase from readers. A frame first drops the fingers lifted in the last one, then applies
 * events in order, then works out movement. Held-back events keep their order and start the next
 * frame's queue.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>

namespace perico {

namespace {

bool lifted(const Touch& touch) {
    return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled;
}

} // namespace

void TouchTracker::beginFrame() {
    dropLifted();
    std::vector<Vec2> previous;
    for (Touch& touch : touches_) {
        previous.push_back(touch.position);
        touch.phase = Touch::Phase::Stationary;
    }
    Deferred deferred;
    std::vector<Event> later;
    for (const Event& event : queue_)
        apply(event, deferred, later);
    queue_ = std::move(later);
    // Applying events appends new fingers and erases none, so previous[i] still belongs to
    // touches_[i]. Fingers added this frame lie past the end of previous and keep a zero delta.
    for (std::size_t i = 0; i < previous.size(); ++i)
        finish(touches_[i], previous[i]);
}

void TouchTracker::dropLifted() {
    std::erase_if(touches_, lifted);
}

// An event for a finger whose lifting waits for the next frame waits too.
void TouchTracker::apply(const Event& event, Deferred& deferred, std::vector<Event>& later) {
    if (event.kind == Kind::CancelAll) return cancelEvery(deferred, later);
    if (deferred.contains(event.id)) return later.push_back(event);
    Touch* touch = find(event.id);
    // A Began for a finger already down adds no second touch and only updates its position.
    if (event.kind == Kind::Began && !touch) {
        touches_.push_back({event.id, event.position, {}, Touch::Phase::Began});
        return;
    }
    if (!touch) return; // a move or lift of a finger never seen
    bool lifting = event.kind == Kind::Ended || event.kind == Kind::Canceled;
    // Lifting now would overwrite Began before it could be read, so the lift waits a frame.
    if (lifting && touch->phase == Touch::Phase::Began) {
        deferred.insert(event.id);
        return later.push_back(event);
    }
    // A cancel carries no position, so the finger stays where it was.
    if (event.kind != Kind::Canceled) touch->position = event.position;
    if (lifting) {
        touch->phase = event.kind == Kind::Ended ? Touch::Phase::Ended : Touch::Phase::Canceled;
        deferred.insert(event.id);
    }
}

void TouchTracker::cancelEvery(Deferred& deferred, std::vector<Event>& later) {
    for (Touch& touch : touches_) {
        if (lifted(touch)) continue;
        Event cancel{Kind::Canceled, touch.id, {}};
        // A finger in Began keeps that phase this frame, and its cancel queues behind any lift
        // already waiting.
        if (deferred.contains(touch.id) || touch.phase == Touch::Phase::Began) {
            deferred.insert(touch.id);
            later.push_back(cancel);
        } else {
            touch.phase = Touch::Phase::Canceled;
            deferred.insert(touch.id);
        }
    }
}

// Fingers that were down before this frame: moved or not, and by how much.
void TouchTracker::finish(Touch& touch, Vec2 previous) {
    touch.delta = touch.position - previous;
    if (touch.phase == Touch::Phase::Stationary && !(touch.delta == Vec2{}))
        touch.phase = Touch::Phase::Moved;
}

Touch* TouchTracker::find(std::int64_t id) {
    auto found = std::find_if(touches_.begin(), touches_.end(),
                              [&](const Touch& t) { return t.id == id && !lifted(t); });
    return found == touches_.end() ? nullptr : &*found;
}

} // namespace perico
