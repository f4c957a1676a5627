#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace perico::test {

// Runs a program (the perico executable, or a tool found on PATH) with no shell in
// between and waits for it.
struct AppRun {
    int exitCode = -1;
    std::string errors; // what it wrote to standard error
    std::string output; // what it wrote to standard output

    static AppRun run(const std::filesystem::path& binary, const std::vector<std::string>& arguments);
};

// The JSON lines of an events file.
std::vector<nlohmann::json> readEvents(const std::filesystem::path& file);
// The values of `field` of the events of one type, in order.
std::vector<std::string> eventValues(const std::vector<nlohmann::json>& events, const std::string& type,
                                     const std::string& field);

} // namespace perico::test
