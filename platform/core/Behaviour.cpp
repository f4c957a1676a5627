/*
 * Queues, cancels and runs a behaviour's registered operations by name. invoke() gives the
 * engine's DelayedCalls a target, a name and a due time on the engine's clock; when that time
 * comes the engine returns through callNamed(), which looks the name up again.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/services/Clock.h"

namespace perico {

void Behaviour::invoke(const std::string& name, float seconds) {
    // Checked now, so that a wrong name is reported at the call and not when it falls due.
    if (!calls_.contains(name)) {
        engine().reportError(*this, "invoke", "no operation named \"" + name + "\" to call");
        return;
    }
    engine().delayedCalls().schedule(*this, name, engine().clock().time() + seconds);
}

void Behaviour::cancelInvoke(const std::string& name) {
    engine().delayedCalls().cancel(*this, name);
}

void Behaviour::cancelInvoke() {
    engine().delayedCalls().cancelAll(*this);
}

bool Behaviour::isInvoking(const std::string& name) const {
    return engine().delayedCalls().isPending(*this, name);
}

bool Behaviour::isInvoking() const {
    return engine().delayedCalls().isPending(*this);
}

bool Behaviour::callNamed(const std::string& name) {
    auto found = calls_.find(name);
    if (found == calls_.end()) return false;
    found->second(*this);
    return true;
}

double Behaviour::time() const {
    return engine().clock().time();
}

float Behaviour::deltaTime() const {
    return engine().clock().deltaTime();
}

} // namespace perico
