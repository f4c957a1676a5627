#pragma once

#include "platform/serialization/MemberType.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace perico {

using StringArray = std::vector<std::optional<std::string>>;

// A member's value: std::monostate is null (strings and arrays only), the other
// alternatives follow the member's type one for one.
using MemberValue = std::variant<std::monostate, bool, std::uint8_t, double, float, std::int32_t, std::string,
                                 std::vector<bool>, std::vector<std::uint8_t>, std::vector<double>,
                                 std::vector<float>, std::vector<std::int32_t>, StringArray>;

struct ClassMember {
    std::string name;
    MemberType type;
    MemberValue value;

    // Whether the value is one that the type allows.
    bool isConsistent() const { return fitsType(type, value.index()); }

    // Whether the alternative of that index in MemberValue (or in any variant of
    // the same order) is one that the type allows; 0 is null. Inline: the writer
    // asks it of every member it writes.
    static bool fitsType(MemberType type, std::size_t index);
};

namespace detail {

template <typename T, typename Variant> struct IndexIn;
template <typename T, typename... Alternatives> struct IndexIn<T, std::variant<Alternatives...>> {
    static constexpr std::size_t value = [] {
        constexpr bool matches[] = {std::is_same_v<T, Alternatives>...};
        std::size_t index = 0;
        while (!matches[index])
            ++index;
        return index;
    }();
};

template <typename T> constexpr std::size_t indexOf = IndexIn<T, MemberValue>::value;

// The alternative that holds a primitive's plain value, or (asArray) its array.
constexpr std::size_t indexFor(PrimitiveType type, bool asArray) {
    switch (type) {
    case PrimitiveType::Boolean:
        return asArray ? indexOf<std::vector<bool>> : indexOf<bool>;
    case PrimitiveType::Byte:
        return asArray ? indexOf<std::vector<std::uint8_t>> : indexOf<std::uint8_t>;
    case PrimitiveType::Double:
        return asArray ? indexOf<std::vector<double>> : indexOf<double>;
    case PrimitiveType::Single:
        return asArray ? indexOf<std::vector<float>> : indexOf<float>;
    case PrimitiveType::Int32:
        return asArray ? indexOf<std::vector<std::int32_t>> : indexOf<std::int32_t>;
    }
    return std::variant_npos;
}

} // namespace detail

inline bool ClassMember::fitsType(MemberType type, std::size_t index) {
    using detail::indexFor;
    using detail::indexOf;
    if (type.isReference() && index == indexOf<std::monostate>) return true;
    switch (type.kind) {
    case MemberType::Kind::Primitive:
        return index == indexFor(type.primitive, false);
    case MemberType::Kind::String:
        return index == indexOf<std::string>;
    case MemberType::Kind::PrimitiveArray:
        return index == indexFor(type.primitive, true);
    case MemberType::Kind::StringArray:
        return index == indexOf<StringArray>;
    }
    return false;
}

} // namespace perico
