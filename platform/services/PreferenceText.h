#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace perico {

// The text of the preference file: {"version": 1, "values": {"key": "text", ...}}.
// A damaged text is read as far as it goes: every whole entry before the damage
// (or before stray bytes after the document) keeps its value.
class PreferenceText {
  public:
    struct Reading {
        std::map<std::string, std::string> values;
        std::optional<std::string> damage; // what is wrong, when something is
    };

    static Reading read(std::string_view text);
    static std::string written(const std::map<std::string, std::string>& values);
};

} // namespace perico
