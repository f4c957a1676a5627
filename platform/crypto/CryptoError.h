#pragma once

#include <stdexcept>
#include <string>

namespace perico {

// A failure of a crypto operation on its input: a malformed Base64 text, a cipher
// text with a wrong length or padding. Bad arguments (a key of the wrong size) are
// std::invalid_argument instead, since they are faults of the caller.
class CryptoError : public std::runtime_error {
  public:
    explicit CryptoError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace perico
