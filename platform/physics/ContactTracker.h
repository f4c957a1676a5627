#pragma once

#include "platform/physics/ContactEvent.h"

#include <vector>

namespace perico {

// Which pairs of colliders touch, kept between steps, so that a step's touches
// become enter, stay and exit events (the solver reports only beginnings and
// ends, and none for pairs it never sees). Events come in pair order.
class ContactTracker {
  public:
    // Sorted by key, one touch a pair.
    using Touches = std::vector<ContactTouch>;

    std::vector<ContactEvent> update(const Touches& touching);
    // Ends every pair of a collider that leaves the world.
    std::vector<ContactEvent> end(const Collider2D& collider);
    // An enter or stay event is due while its pair has not ended since.
    bool isCurrent(const ContactEvent& event) const;

  private:
    struct Pair {
        ContactKey key;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        ContactKind kind;
        std::uint64_t generation;
    };

    static ContactEvent event(ContactPhase phase, const Pair& pair, const ContactGeometry& geometry = {});
    Pair begin(const ContactTouch& touch);

    std::vector<Pair> pairs_; // sorted by key
    std::uint64_t nextGeneration_ = 1;
};

} // namespace perico
