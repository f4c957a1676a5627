/*
 * Compares each step's touches with the pairs kept from the step before and reports the
 * differences as events. update replaces the kept pairs, end removes those of one collider, and
 * isCurrent looks an event's pair up again at delivery. All three rely on the pairs staying sorted
 * by key.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/physics/Collider2D.h"

#include <algorithm>

namespace perico {

ContactEvent ContactTracker::event(ContactPhase phase, const Pair& pair, const ContactGeometry& geometry) {
    return {phase, pair.kind, pair.key, pair.generation, pair.a, pair.b, geometry};
}

ContactTracker::Pair ContactTracker::begin(const ContactTouch& touch) {
    // Each beginning takes a new number, so a pair that ended and began again doesn't match its
    // older events.
    return {touch.key, touch.a, touch.b, touch.kind, nextGeneration_++};
}

// Both lists are sorted by key: walk them side by side.
std::vector<ContactEvent> ContactTracker::update(const Touches& touching) {
    std::vector<ContactEvent> events;
    std::vector<Pair> next;
    next.reserve(touching.size());
    auto old = pairs_.begin();
    for (const ContactTouch& touch : touching) {
        // Kept pairs below this key were not touched again. With (1,2), (1,4), (2,3) kept and
        // (1,2), (2,3) touching, (1,4) exits when (2,3) is reached.
        for (; old != pairs_.end() && old->key < touch.key; ++old)
            events.push_back(event(ContactPhase::Exit, *old));
        bool known = old != pairs_.end() && old->key == touch.key;
        if (known && old->kind == touch.kind) {
            events.push_back(event(ContactPhase::Stay, *old, touch.geometry));
            next.push_back(*old);
        } else {
            // A pair that turned from trigger to solid (or back) ends as one and begins as the other.
            if (known) events.push_back(event(ContactPhase::Exit, *old));
            next.push_back(begin(touch));
            events.push_back(event(ContactPhase::Enter, next.back(), touch.geometry));
        }
        if (known) ++old;
    }
    for (; old != pairs_.end(); ++old)
        events.push_back(event(ContactPhase::Exit, *old));
    // The new list follows the order of the touches, so it is sorted too.
    pairs_ = std::move(next);
    return events;
}

std::vector<ContactEvent> ContactTracker::end(const Collider2D& collider) {
    std::vector<ContactEvent> events;
    // Erasing keeps the order of the remaining pairs, which the binary search in isCurrent needs.
    std::erase_if(pairs_, [&](const Pair& pair) {
        if (pair.key.first != collider.serial() && pair.key.second != collider.serial()) return false;
        events.push_back(event(ContactPhase::Exit, pair));
        return true;
    });
    return events;
}

bool ContactTracker::isCurrent(const ContactEvent& event) const {
    auto found = std::lower_bound(pairs_.begin(), pairs_.end(), event.key,
                                  [](const Pair& pair, const ContactKey& key) { return pair.key < key; });
    return found != pairs_.end() && found->key == event.key && found->generation == event.generation;
}

} // namespace perico
