#pragma once

#include "platform/core/CloneContext.h"
#include "platform/core/MissingObjectError.h"
#include "platform/core/Tracked.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace perico {

// A non-owning handle to an object or component. It reads as empty once its
// target is destroyed, so "does it still exist" is a plain check.
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& other) {
        reset(other.get());
    }

    Ref(const Ref& other) : target_(other.target_), anchor_(other.anchor_) { noteForClone(); }
    Ref& operator=(const Ref& other) {
        target_ = other.target_;
        anchor_ = other.anchor_;
        return *this;
    }

    T* get() const { return anchor_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &require(); }
    T& operator*() const { return require(); }

    T& require() const {
        T* target = get();
        if (!target) throw MissingObjectError(std::string("missing ") + typeid(T).name());
        return *target;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

  private:
    void reset(T* target) {
        target_ = target;
        anchor_ = target ? static_cast<const Tracked*>(target)->anchor() : std::weak_ptr<Tracked*>{};
    }

    // Inside a template copy, a Ref that points into the template is re-aimed at
    // the copy once all copies exist (the Ref's own address is stable by then).
    void noteForClone() {
        CloneContext* context = CloneContext::active();
        if (!context || !target_) return;
        context->deferFixup([this](const CloneContext& done) {
            Tracked* copy = done.copyOf(static_cast<const Tracked*>(target_));
            if (copy) reset(dynamic_cast<T*>(copy));
        });
    }

    T* target_ = nullptr;
    std::weak_ptr<Tracked*> anchor_;
};

} // namespace perico
