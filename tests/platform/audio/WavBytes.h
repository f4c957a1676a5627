#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace perico::test {

// Builds RIFF/WAVE bytes chunk by chunk, with room to lie about any size.
class WavBytes {
  public:
    using Bytes = std::vector<std::uint8_t>;

    static void put(Bytes& out, std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    static Bytes formatBody(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                            std::uint16_t bits) {
        Bytes body;
        std::uint16_t block = static_cast<std::uint16_t>(channels * (bits / 8));
        put(body, tag, 2);
        put(body, channels, 2);
        put(body, rate, 4);
        put(body, rate * block, 4);
        put(body, block, 2);
        put(body, bits, 2);
        return body;
    }

    // A chunk; `declared` replaces the true size in its header. Odd bodies get a pad byte unless told not to.
    WavBytes& chunk(const std::string& id, const Bytes& body, std::optional<std::uint32_t> declared = {},
                    bool pad = true) {
        chunks_.insert(chunks_.end(), id.begin(), id.end());
        put(chunks_, declared.value_or(static_cast<std::uint32_t>(body.size())), 4);
        chunks_.insert(chunks_.end(), body.begin(), body.end());
        if (pad && body.size() % 2 == 1) chunks_.push_back(0);
        return *this;
    }

    WavBytes& format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
        return chunk("fmt ", formatBody(tag, channels, rate, bits));
    }

    // The whole file; `riffSize` replaces the true RIFF size.
    std::vector<std::byte> bytes(std::optional<std::uint32_t> riffSize = {}) const {
        Bytes out = {'R', 'I', 'F', 'F'};
        put(out, riffSize.value_or(static_cast<std::uint32_t>(4 + chunks_.size())), 4);
        out.insert(out.end(), {'W', 'A', 'V', 'E'});
        out.insert(out.end(), chunks_.begin(), chunks_.end());
        std::vector<std::byte> result(out.size());
        for (std::size_t i = 0; i < out.size(); ++i)
            result[i] = static_cast<std::byte>(out[i]);
        return result;
    }

  private:
    Bytes chunks_;
};

} // namespace perico::test
