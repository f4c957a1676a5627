/*
 * Looks up key names in one table that also supplies the list for messages, so a name added there
 * is both accepted and listed.
 */
#include "platform/input/KeyNames.h"

#include <array>
#include <utility>

namespace perico {

namespace {

constexpr std::array<std::pair<std::string_view, Key>, 10> names = {{
    {"escape", Key::Escape},
    {"back", Key::Escape},
    {"left", Key::LeftArrow},
    {"right", Key::RightArrow},
    {"up", Key::UpArrow},
    {"down", Key::DownArrow},
    {"space", Key::Space},
    {"enter", Key::Enter},
    {"f11", Key::F11},
    {"backspace", Key::Backspace},
}};

} // namespace

std::optional<Key> keyNamed(std::string_view name) {
    for (const auto& [known, key] : names)
        if (known == name) return key;
    // Digits are not in the table: "7" gives Digit7, while "10" or an empty name gives no key.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return digitKey(name[0] - '0');
    return std::nullopt;
}

std::string keyNameList() {
    std::string list;
    for (const auto& [known, key] : names)
        list.append(known).append(", ");
    return list + "0 to 9";
}

} // namespace perico
