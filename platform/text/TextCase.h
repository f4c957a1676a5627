#pragma once

#include <string>
#include <string_view>

namespace perico {

// Upper and lower case by the Unicode rules, the same on every machine whatever
// its locale: "mamá ñandú" becomes "MAMÁ ÑANDÚ".
class TextCase {
  public:
    static std::string upper(std::string_view text);
    static std::string lower(std::string_view text);
};

} // namespace perico
