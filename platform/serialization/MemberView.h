#pragma once

#include "platform/serialization/ClassMember.h"

#include <variant>

namespace perico {

// A member's value seen where it lies: the same alternatives as MemberValue, in
// the same order, with strings and arrays pointed to instead of held, so that an
// object can be written without first being copied.
using MemberView =
    std::variant<std::monostate, bool, std::uint8_t, double, float, std::int32_t, const std::string*,
                 const std::vector<bool>*, const std::vector<std::uint8_t>*, const std::vector<double>*,
                 const std::vector<float>*, const std::vector<std::int32_t>*, const StringArray*>;
static_assert(std::variant_size_v<MemberView> == std::variant_size_v<MemberValue>);

MemberView viewOf(const MemberValue& value);

} // namespace perico
