#pragma once

#include <string>
#include <string_view>

namespace perico {

// Text read from a file, made safe to put in a message: valid UTF-8 passes,
// control characters, backslashes and bytes that are not UTF-8 become "\xNN", so a
// damaged file can neither garble a terminal nor forge lines of a log.
class EscapedText {
  public:
    static std::string of(std::string_view text);
};

} // namespace perico
