/*
 * Turns a flow test's script into a finished run of the executable: writeScript puts the text on
 * disk, then runApp builds the argument list and hands it to AppRun::run, which waits for the
 * program. The TemporaryFolder overloads only unwrap the folder's path.
 */
#include "tests/support/FlowRun.h"

#include <fstream>

namespace perico::test {

std::filesystem::path writeScript(const std::filesystem::path& folder, const std::string& name,
                                  const std::string& text) {
    std::filesystem::path file = folder / name;
    // The unnamed stream closes at the end of this statement, so the text is flushed before a run
    // opens the file.
    std::ofstream(file) << text;
    return file;
}

std::filesystem::path writeScript(const TemporaryFolder& folder, const std::string& name,
                                  const std::string& text) {
    return writeScript(folder.path(), name, text);
}

AppRun runApp(const std::filesystem::path& dataDir, const std::filesystem::path& script,
              const std::filesystem::path& events, int frames, const std::vector<std::string>& more) {
    std::vector<std::string> arguments{"--headless", "--frames",       std::to_string(frames),
                                       "--data-dir", dataDir.string(), "--device",
                                       flowDevice,   "--seed",         "7",
                                       "--input",    script.string()};
    if (!events.empty()) arguments.insert(arguments.end(), {"--events", events.string()});
    // These go last: with {"--seed", "9"} the program gets --seed 7 and then --seed 9, and the
    // later one counts.
    arguments.insert(arguments.end(), more.begin(), more.end());
    return AppRun::run(PERICO_BINARY, arguments);
}

AppRun runApp(const TemporaryFolder& folder, const std::filesystem::path& script,
              const std::filesystem::path& events, int frames, const std::vector<std::string>& more) {
    return runApp(folder.path(), script, events, frames, more);
}

} // namespace perico::test
