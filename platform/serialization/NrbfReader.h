#pragma once

#include "platform/serialization/ClassLayout.h"
#include "platform/serialization/ClassReceiver.h"
#include "platform/serialization/ClassRecord.h"

#include <cstdint>
#include <span>

namespace perico {

// Reads a binary message whose root is one class record with members and types,
// as NrbfWriter and the .NET binary formatter write it: libraries (names are not
// checked), the class, string records, single-dimension primitive and string
// arrays, nulls in all three encodings, member references (also forward ones),
// message end; bytes after the end are ignored.
//
// Anything else throws NrbfError, and so does anything inconsistent: a length or
// count beyond the bytes left, an id used twice or never defined, a reference to
// a record of the wrong kind. The reader does not recurse, and it builds at most
// elementsPerByte array elements and copied string bytes together for each byte
// of the message (a run of nulls is cheap to write but not to hold), so a short
// input can never make it allocate much.
class NrbfReader {
  public:
    static constexpr std::size_t elementsPerByte = 8;

    static ClassRecord read(std::span<const std::uint8_t> bytes);
    // The same checks, the root given to the receiver instead (nothing reaches it
    // from a message that is refused before its end). A message that opens with
    // the known layout's bytes skips reading its declaration again.
    static void read(std::span<const std::uint8_t> bytes, ClassReceiver& receiver,
                     const ClassLayout* known = nullptr);
};

} // namespace perico
