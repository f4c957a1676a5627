#include "platform/input/KeyNames.h"

#include <array>
#include <utility>

namespace perico {

std::optional<Key> keyNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Key>, 9> names = {{
        {"escape", Key::Escape},
        {"back", Key::Escape},
        {"left", Key::LeftArrow},
        {"right", Key::RightArrow},
        {"up", Key::UpArrow},
        {"down", Key::DownArrow},
        {"space", Key::Space},
        {"enter", Key::Enter},
        {"f11", Key::F11},
    }};
    for (const auto& [known, key] : names)
        if (known == name) return key;
    return std::nullopt;
}

} // namespace perico
