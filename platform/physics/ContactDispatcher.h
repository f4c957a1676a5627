#pragma once

#include "platform/physics/ContactEvent.h"

namespace perico {

class ContactTracker;
class Scene;
class SceneObject;

// Hands contact events to the behaviours that implement ContactHandler on both
// objects of a pair, each call inside the engine's error boundary. Handlers may
// switch colliders off or destroy objects: an enter or stay whose pair ended
// before its turn is dropped (once begun, both objects hear it), and objects on
// their way out hear nothing.
class ContactDispatcher {
  public:
    // Who may still hear: not objects being destroyed, nor those of a scene being unloaded.
    struct Audience {
        const Scene* unloading = nullptr;
        bool hears(const SceneObject& object) const;
    };

    explicit ContactDispatcher(const ContactTracker& tracker) : tracker_(tracker) {}

    void deliver(const ContactEvent& event, const Audience& audience) const;

  private:
    bool due(const ContactEvent& event) const;
    void deliverTo(Collider2D& own, Collider2D& other, bool ownIsFirst, const ContactEvent& event,
                   const Audience& audience) const;

    const ContactTracker& tracker_;
};

} // namespace perico
