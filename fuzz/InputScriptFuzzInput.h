#pragma once

#include "platform/host/InputScript.h"
#include "platform/host/InputScriptError.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace perico::fuzz {

// One input of the input-script reader. It may only accept or throw
// InputScriptError; an accepted script holds only finite times and durations
// from 0 up, and finite places. Returns whether the script was accepted.
inline bool readInputScript(const std::uint8_t* data, std::size_t size) {
    InputScript script;
    try {
        script = InputScript::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    } catch (const InputScriptError&) {
        return false;
    }
    for (const InputAction& action : script.actions()) {
        bool seconds = std::isfinite(action.time) && action.time >= 0 && std::isfinite(action.duration) &&
                       action.duration >= 0;
        bool places = std::isfinite(action.point.x) && std::isfinite(action.point.y) &&
                      std::isfinite(action.endPoint.x) && std::isfinite(action.endPoint.y);
        if (!seconds || !places)
            throw std::logic_error("a script was accepted with a time or place that is no number");
    }
    return true;
}

} // namespace perico::fuzz
