#pragma once

#include <cstring>
#include <type_traits>

namespace perico {

// std::bit_cast, which the web toolchain's library does not have yet.
template <class To, class From> To bitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From), "bitCast needs types of one size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace perico
