#pragma once

#include "platform/core/ClassWideField.h"

#include <type_traits>
#include <utility>

namespace perico {

// The type of a behaviour's mutable class-wide field: it reads and writes as the
// value it holds, and `ClassWideField::resetAll` puts it back to its first value.
// Only for static fields: each one is listed while it lives.
template <class T, bool = std::is_class_v<T>> class ClassWide;

// A class value (text, set, handle, colour): the field is that value.
template <class T> class ClassWide<T, true> final : public T, private ClassWideField {
  public:
    ClassWide() = default;
    explicit ClassWide(T first) : T(first), first_(std::move(first)) {}
    using T::operator=;

  private:
    void reset() override { static_cast<T&>(*this) = first_; }

    T first_;
};

// A number, flag or pointer.
template <class T> class ClassWide<T, false> final : private ClassWideField {
  public:
    ClassWide() : ClassWide(T{}) {}
    explicit ClassWide(T first) : value_(first), first_(first) {}
    ClassWide& operator=(T value) {
        value_ = value;
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T operator->() const requires std::is_pointer_v<T> { return value_; }

  private:
    void reset() override { value_ = first_; }

    T value_;
    T first_;
};

} // namespace perico
