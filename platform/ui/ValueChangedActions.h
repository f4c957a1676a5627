#pragma once

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

#include <functional>
#include <vector>

namespace perico {

// The actions a slider, toggle or scroll bar runs when its value changes, in the
// order they were added. Each runs inside the engine's error boundary, so one
// failing action does not stop the others.
template <class T> class ValueChangedActions {
  public:
    void add(std::function<void(T)> action) { actions_.push_back(std::move(action)); }

    // A behaviour's operation; a switched-off behaviour takes no bindings.
    template <class U> void add(Ref<U> target, void (U::*operation)()) {
        add([target, operation](T) {
            if (U* receiver = target.get(); receiver && receiver->enabled()) (receiver->*operation)();
        });
    }
    template <class U> void add(Ref<U> target, void (U::*operation)(T)) {
        add([target, operation](T value) {
            if (U* receiver = target.get(); receiver && receiver->enabled()) (receiver->*operation)(value);
        });
    }

    std::size_t size() const { return actions_.size(); }

    void run(Component& owner, T value) {
        // Index loop and copies: an action may add more actions.
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            auto action = actions_[i];
            owner.engine().guarded(owner, "onValueChanged", [&] { action(value); });
        }
    }

  private:
    std::vector<std::function<void(T)>> actions_;
};

} // namespace perico
