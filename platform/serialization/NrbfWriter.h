#pragma once

#include "platform/serialization/ClassLayout.h"
#include "platform/serialization/ClassRecord.h"
#include "platform/serialization/MemberView.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace perico {

// Writes one class record as a whole binary message (header, library, class with
// members and types, the arrays it refers to, message end), laid out and numbered
// the way the .NET binary formatter lays out such an object, so that files are
// byte for byte what that peer writes, bar the library name.
class NrbfWriter {
  public:
    // Throws NrbfError when a member's value does not fit its type, or when the
    // message would be one that NrbfReader refuses (see NrbfReader's element budget).
    static std::vector<std::uint8_t> write(const ClassRecord& record, std::string_view libraryName);
    // The same for an object of a known layout, given by views of its members'
    // values in the layout's order; the message opens with the layout's bytes.
    static std::vector<std::uint8_t> write(const ClassLayout& layout, std::span<const MemberView> values);
    // The bytes that open every message of such a class (what ClassLayout keeps).
    static std::vector<std::uint8_t> opening(std::string_view className,
                                             std::span<const ClassLayout::Member> members,
                                             std::string_view libraryName);
};

} // namespace perico
