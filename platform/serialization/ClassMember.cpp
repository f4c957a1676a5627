/*
 * Decides whether a variant index suits a declared member type. The index of each alternative is
 * worked out at compile time from MemberValue itself, so the checks follow its order without
 * hand-written numbers.
 */
#include "platform/serialization/ClassMember.h"

#include <type_traits>

namespace perico {

namespace {

template <typename T, typename Variant> struct IndexIn;
template <typename T, typename... Alternatives> struct IndexIn<T, std::variant<Alternatives...>> {
    // Walks to the first alternative that is exactly T. For a type not in the variant the walk
    // leaves the array, which in a constant expression stops compilation.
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
std::size_t indexFor(PrimitiveType type, bool asArray) {
    // Int32, for example, gives 5 for the plain value and 11 for the array.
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
    // Reached only by a value outside the enumeration; it equals no alternative's index.
    return std::variant_npos;
}

} // namespace

bool ClassMember::fitsType(MemberType type, std::size_t index) {
    // Null is settled first, since the cases below accept only the one alternative that carries a
    // value.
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
