#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the command line asked for. parse() throws std::invalid_argument with a
// message for the user on a bad flag or value.
struct CommandLine {
    struct Screenshot {
        std::filesystem::path file;
        std::optional<double> at; // seconds of the app's clock; none: the last frame
    };

    bool headless = false;
    bool help = false;
    bool version = false;
    std::optional<int> frames;
    int width = 1280, height = 720;
    std::filesystem::path dataDir;
    std::string device;
    std::optional<std::uint64_t> seed;
    std::string scene;
    std::filesystem::path inputScript;
    std::vector<Screenshot> screenshots;
    std::filesystem::path eventsFile;
    std::string microphone;
    bool fullscreen = false;
    bool kiosk = false;

    static CommandLine parse(const std::vector<std::string>& arguments);
    static const char* usage();
};
