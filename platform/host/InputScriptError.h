#pragma once

#include <stdexcept>

namespace perico {

// A script that cannot be played as written: the message names the file and line.
class InputScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace perico
