/*
 * Gives the local calendar time, or the fixed time while one is set.
 */
#include "platform/services/DateTime.h"

#include <ctime>

namespace perico {

LocalTime DateTime::now() const {
    if (fixed_) return *fixed_;
    std::time_t seconds = std::time(nullptr);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    // tm counts years from 1900 and months from 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

} // namespace perico
