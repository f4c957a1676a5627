/*
 * Ties a component to its owner and engine. The look-ups go through owner_ unchecked, so they need
 * an attached component; isActiveAndEnabled() may be asked without one.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <cxxabi.h>
#include <typeinfo>

namespace perico {

// A copy is a fresh component: same settings, no lifecycle yet, no owner.
Component::Component(const Component& other)
    : Tracked(other), cloner_(other.cloner_), enabled_(other.enabled_),
      executionOrder_(other.executionOrder_) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

Engine& Component::engine() const {
    return owner_->engine();
}

const std::string& Component::objectName() const {
    return owner_->name();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // In a scene still being built only the flag changes; the activation that follows the build
    // acts on it.
    if (owner_ && owner_->isLive()) engine().refreshComponent(*this);
}

void Component::setExecutionOrder(int order) {
    executionOrder_ = order;
    // Moves the structure on, so that the engine sorts its component list again.
    if (owner_) engine().structureChanged();
}

std::string Component::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free; if it fails, the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    std::string name = status == 0 && readable ? readable.get() : mangled;
    if (name.starts_with("perico::")) name.erase(0, 8);
    return name;
}

} // namespace perico
