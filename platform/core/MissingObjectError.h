#pragma once

#include <stdexcept>
#include <string>

namespace perico {

// Raised when a behaviour uses a Ref whose object is gone or was never set; the
// engine's error boundary logs it and the call stops there.
class MissingObjectError : public std::runtime_error {
  public:
    explicit MissingObjectError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace perico
