#pragma once

#include "platform/serialization/MemberType.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace perico {

// A class as a message declares it (its name, its members' names and types, the
// library it belongs to), with the bytes that open every message of it: header,
// library and class declaration. Made once, so that the writer copies those bytes
// instead of writing them again and the reader recognises them at a glance.
class ClassLayout {
  public:
    struct Member {
        std::string name;
        MemberType type;
    };

    // The ids the opening gives the root object and the library.
    static constexpr std::int32_t rootId = 1;
    static constexpr std::int32_t libraryId = 2;

    ClassLayout(std::string className, std::vector<Member> members, std::string_view libraryName);

    const std::string& className() const { return className_; }
    const std::vector<Member>& members() const { return members_; }
    std::span<const std::uint8_t> opening() const { return opening_; }

  private:
    std::string className_;
    std::vector<Member> members_;
    std::vector<std::uint8_t> opening_;
};

} // namespace perico
