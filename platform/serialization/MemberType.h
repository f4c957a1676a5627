#pragma once

#include "platform/serialization/PrimitiveType.h"

#include <cstdint>

namespace perico {

// The declared type of one member of a class record. The kinds carry the
// format's binary type codes; the primitive type matters for the primitive and
// primitive-array kinds only.
struct MemberType {
    enum class Kind : std::uint8_t { Primitive = 0, String = 1, StringArray = 6, PrimitiveArray = 7 };

    Kind kind = Kind::Primitive;
    PrimitiveType primitive = PrimitiveType::Boolean;

    static constexpr MemberType primitiveOf(PrimitiveType type) { return {Kind::Primitive, type}; }
    static constexpr MemberType string() { return {Kind::String, PrimitiveType::Boolean}; }
    static constexpr MemberType arrayOf(PrimitiveType type) { return {Kind::PrimitiveArray, type}; }
    static constexpr MemberType stringArray() { return {Kind::StringArray, PrimitiveType::Boolean}; }

    // Whether the value is a reference that may be null (strings and arrays).
    constexpr bool isReference() const { return kind != Kind::Primitive; }
    constexpr bool hasPrimitive() const { return kind == Kind::Primitive || kind == Kind::PrimitiveArray; }

    constexpr bool operator==(const MemberType& other) const {
        return kind == other.kind && (!hasPrimitive() || primitive == other.primitive);
    }
};

} // namespace perico
