#pragma once

#include "platform/serialization/MemberType.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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
    // the same order) is one that the type allows; 0 is null.
    static bool fitsType(MemberType type, std::size_t index);
};

} // namespace perico
