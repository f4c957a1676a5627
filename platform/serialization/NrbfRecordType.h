#pragma once

#include <cstdint>

namespace perico {

// The record types of the binary format that the store's messages use; the
// others (method calls, multi-dimensional and object arrays, ...) are refused.
enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

} // namespace perico
