#pragma once

#include "platform/input/Key.h"

#include <optional>
#include <string>
#include <string_view>

namespace perico {

// The names input scripts use for keys: "escape" (also "back"), "left", "right",
// "up", "down", "space", "enter", "f11", "backspace" and the digits "0" to "9".
std::optional<Key> keyNamed(std::string_view name);
// Every accepted name, for a message about one that is not.
std::string keyNameList();

} // namespace perico
