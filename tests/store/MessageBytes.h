#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace perico::test {

// Builds binary messages by hand, so that tests can spell out exact bytes, and
// the malformed ones no writer makes.
class MessageBytes {
  public:
    // Hexadecimal digits; blanks are ignored ("0C 02000000").
    MessageBytes& hex(std::string_view digits);
    MessageBytes& u8(std::uint8_t value);
    MessageBytes& i32(std::int32_t value);
    // A 7-bit-encoded length and the bytes.
    MessageBytes& str(std::string_view text);

    // The usual opening: header with root id 1, and the library with id 2.
    MessageBytes& header(std::int32_t rootId = 1);
    MessageBytes& library(std::int32_t id = 2, std::string_view name = "Some.Module, Version=1.0.0.0");
    // A class record with members and types; the member list is given as
    // (name, binary type code, primitive type code or 0).
    struct Member {
        std::string_view name;
        std::uint8_t kind;
        std::uint8_t primitive;
    };
    MessageBytes& classRecord(std::int32_t id, std::string_view name, std::initializer_list<Member> members,
                              std::int32_t libraryId = 2);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace perico::test
