#pragma once

#include <cstddef>
#include <cstdint>

namespace perico {

// The primitive types a class record may hold, with the format's type codes.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int32 = 8,
    Single = 11,
};

// Bytes of one value as the format stores it.
constexpr std::size_t sizeOf(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
        return 1;
    case PrimitiveType::Int32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Double:
        return 8;
    }
    return 0;
}

constexpr bool isKnown(std::uint8_t code) {
    switch (static_cast<PrimitiveType>(code)) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::Double:
    case PrimitiveType::Int32:
    case PrimitiveType::Single:
        return true;
    }
    return false;
}

} // namespace perico
