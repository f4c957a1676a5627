#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace perico {

// Little-endian bytes of the binary format, and its length-prefixed strings.
class NrbfOutput {
  public:
    void byte(std::uint8_t value) { bytes_.push_back(value); }
    void int32(std::int32_t value);
    void float32(float value);
    void float64(double value);
    // A 7-bit-encoded length, then the UTF-8 bytes.
    void string(std::string_view text);

    std::size_t size() const { return bytes_.size(); }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

  private:
    void little(std::uint64_t value, int size);

    std::vector<std::uint8_t> bytes_;
};

} // namespace perico
