/*
 * Turns a held value into a view of it: null, booleans and numbers are copied, while strings and
 * arrays become pointers into the value, which must therefore outlive the view.
 */
#include "platform/serialization/MemberView.h"

namespace perico {

MemberView viewOf(const MemberValue& value) {
    return std::visit(
        [](const auto& held) -> MemberView {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::monostate>)
                return held;
            else
                return &held;
        },
        value);
}

} // namespace perico
