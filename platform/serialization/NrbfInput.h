#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace perico {

// A cursor over a message that never reads past its end: every read checks the
// bytes left first and throws NrbfError (with the offset) when they are missing.
class NrbfInput {
  public:
    explicit NrbfInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t byte();
    std::int32_t int32();
    float float32();
    double float64();
    // A 7-bit-encoded length (at most five bytes, at most 2^31 - 1), then that many bytes.
    std::string string();
    // A count read as a signed 32-bit number that must not be negative.
    std::size_t count(const char* what);

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    // Throws unless n more bytes are there.
    void require(std::size_t n, const char* what) const;
    [[noreturn]] void fail(const std::string& why) const;

  private:
    std::uint64_t little(int size);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

} // namespace perico
