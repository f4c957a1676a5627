#pragma once

#include <stdexcept>
#include <string>

namespace perico {

// A message that the record reader does not accept: cut short, inconsistent, or
// using a part of the format that the store never writes. Also raised by the
// writer for a record it cannot write faithfully.
class NrbfError : public std::runtime_error {
  public:
    explicit NrbfError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace perico
