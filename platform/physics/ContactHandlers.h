#pragma once

#include "platform/core/Ref.h"

#include <memory>
#include <vector>

namespace perico {

class Component;
class ContactHandler;
class SceneObject;

// The components of an object that implement ContactHandler. Contacts arrive every
// step, so the list is kept and looked for again only when the object's components
// change. A list handed out stays whole even if a handler changes the components.
class ContactHandlers {
  public:
    struct Entry {
        Ref<Component> component;
        ContactHandler* handler;
    };
    using List = std::shared_ptr<const std::vector<Entry>>;

    ContactHandlers() = default;
    // A copied collider belongs to another object and looks for its own.
    ContactHandlers(const ContactHandlers&) = delete;
    ContactHandlers& operator=(const ContactHandlers&) = delete;

    List of(const SceneObject& object);

  private:
    bool unchanged(const SceneObject& object) const;

    std::vector<Ref<Component>> seen_;
    List handlers_;
};

} // namespace perico
