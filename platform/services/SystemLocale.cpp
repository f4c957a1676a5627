/*
 * Takes the system's language from the first environment variable that has text, cut down to its
 * language and region.
 */
#include "platform/services/SystemLocale.h"

#include <cstdlib>

namespace perico {

std::string SystemLocale::plain(const std::string& locale) {
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX" ? std::string() : name;
}

std::string SystemLocale::preferred() {
    // LC_ALL=C hides LANG=es_ES.UTF-8: the first non-empty value ends the search, even when
    // plain() empties it.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return plain(value);
    return {};
}

} // namespace perico
