#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace perico {

// Where a screenshot may be saved: in a folder that exists. No folder is made for
// it, so that a mistyped path fails at once, naming the path, instead of leaving
// a picture in a new folder nobody looks in.
class ScreenshotPath {
  public:
    // What is wrong with saving a screenshot to `file`, or nothing.
    static std::optional<std::string> problem(const std::filesystem::path& file);
};

} // namespace perico
