#pragma once

#include "platform/physics/ContactGeometry.h"

#include <cstdint>
#include <utility>

namespace perico {

class Collider2D;

enum class ContactKind { Trigger, Collision };

// Two colliders by their serial numbers, the lower first.
using ContactKey = std::pair<std::uint64_t, std::uint64_t>;

// Two colliders found touching after a step; `a` has the lower serial number.
struct ContactTouch {
    ContactKey key;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    ContactKind kind = ContactKind::Trigger;
    ContactGeometry geometry;
};

} // namespace perico
