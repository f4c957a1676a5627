#pragma once

#include <stdexcept>
#include <string>

namespace perico {

// A sound file that cannot be read, whatever its format: damaged, truncated, lying
// about its sizes, or in an encoding we do not decode. The message says which.
class AudioFileError : public std::runtime_error {
  public:
    explicit AudioFileError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace perico
