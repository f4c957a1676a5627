#pragma once

#include "platform/core/Ref.h"
#include "platform/physics/ContactTouch.h"

namespace perico {

enum class ContactPhase { Enter, Stay, Exit };

// One contact change to deliver to both objects. The generation tells a pair that
// still touches from one that ended (and maybe began again) before delivery.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    ContactKind kind = ContactKind::Trigger;
    ContactKey key;
    std::uint64_t generation = 0;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    ContactGeometry geometry;
};

} // namespace perico
