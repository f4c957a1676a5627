#pragma once

#include "platform/core/Component.h"

#include <functional>
#include <map>
#include <string>

namespace perico {

class Clock;

// The base of the app's behaviours. Beyond the component hooks it offers delayed
// named calls: a behaviour registers its operations by name, then
// invoke("ShowNextSilaba", 1.5f) calls that operation 1.5 s later.
class Behaviour : public Component {
  public:
    // Schedules the operation registered under `name`. Several pending calls of
    // one name may coexist; they still fire while the object is inactive and end
    // with the object.
    void invoke(const std::string& name, float seconds);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;
    bool isInvoking() const;

    // Runs the operation registered under `name` now (used by the engine).
    bool callNamed(const std::string& name);
    bool hasNamedCall(const std::string& name) const { return calls_.contains(name); }

    // Time since start and frame time of the engine's clock.
    double time() const;
    float deltaTime() const;

  protected:
    template <class T> void registerCall(const std::string& name, void (T::*operation)()) {
        calls_[name] = [operation](Behaviour& self) { (static_cast<T&>(self).*operation)(); };
    }

  private:
    // The table holds no pointer to this instance, so copies of a template keep working.
    std::map<std::string, std::function<void(Behaviour&)>> calls_;
};

} // namespace perico
