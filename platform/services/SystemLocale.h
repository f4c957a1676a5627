#pragma once

#include <string>

namespace perico {

// The language and region the person chose for their system, as "es_ES" (language,
// "_", region), or just "es", or empty when the system says nothing. On a desktop
// it is the POSIX locale of the messages: LC_ALL, else LC_MESSAGES, else LANG.
class SystemLocale {
  public:
    static std::string preferred();
    // "es_ES.UTF-8@euro" -> "es_ES"; "C" and "POSIX" say nothing -> "".
    static std::string plain(const std::string& locale);
};

} // namespace perico
