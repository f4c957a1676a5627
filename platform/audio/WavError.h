#pragma once

#include <stdexcept>
#include <string>

namespace perico {

// A WAV file that cannot be read: damaged, truncated, lying about its sizes, or
// in a format we do not decode. The message says which and where.
class WavError : public std::runtime_error {
public:
    explicit WavError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace perico
