#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

namespace perico {

// One field of an event line: a name and a text or a whole number. Kept apart
// from the JSON library so that the many files that report events do not parse it.
struct EventField {
    EventField(std::string_view fieldName, std::string_view text) : name(fieldName), value(text) {}
    EventField(std::string_view fieldName, std::int64_t number) : name(fieldName), value(number) {}

    std::string_view name;
    std::variant<std::string_view, std::int64_t> value;
};

} // namespace perico
