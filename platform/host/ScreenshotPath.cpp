/*
 * Checks a screenshot path against the file system without creating anything, returning a message
 * for the first problem found.
 */
#include "platform/host/ScreenshotPath.h"

namespace perico {

std::optional<std::string> ScreenshotPath::problem(const std::filesystem::path& file) {
    const std::string shown = "cannot save a screenshot to " + file.string();
    if (file.empty() || !file.has_filename()) return shown + ": it names no file";
    std::filesystem::path folder = file.parent_path();
    std::error_code error;
    // A bare "lesson.png" has no parent and means the current folder. The error argument keeps
    // is_directory from throwing.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error))
        return shown + ": the folder " + folder.string() + " does not exist";
    if (std::filesystem::is_directory(file, error)) return shown + ": it is a folder";
    return std::nullopt;
}

} // namespace perico
