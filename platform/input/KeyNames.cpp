/*
 * Looks a key name up in a small fixed table, then tries it as a single digit.
 */
#include "platform/input/KeyNames.h"

#include <array>
#include <utility>

namespace perico {

std::optional<Key> keyNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Key>, 10> names = {{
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
    for (const auto& [known, key] : names)
        if (known == name) return key;
    // Exactly one character is needed: "7" gives Digit7, while "10" and an empty name end as
    // nullopt. Matching is case-sensitive.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return digitKey(name[0] - '0');
    return std::nullopt;
}

} // namespace perico
