#pragma once

#include "platform/services/Log.h"

#include <algorithm>

namespace perico::test {

// The engine catches a failing behaviour and logs it, so "did not crash" is "logged no error".
inline long loggedErrors(const Log& log) {
    return std::count_if(log.history().begin(), log.history().end(),
                         [](const Log::Entry& entry) { return entry.level == Log::Level::Error; });
}

} // namespace perico::test
