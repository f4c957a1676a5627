/*
 * Starts a program, waits for it to end and hands back its exit code with all it wrote to standard
 * output and standard error. Two further helpers read a file of JSON events, one per line, and
 * pick one text field from the events of a given type, so a test can run the app and then look
 * through what it recorded.
 */
#include "tests/support/AppRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace perico::test {

namespace {
// Reads and removes a temporary file.
std::string contents(const char* name) {
    std::ifstream in(name);
    std::stringstream text;
    text << in.rdbuf();
    ::unlink(name);
    return text.str();
}
} // namespace

AppRun AppRun::run(const std::filesystem::path& binary, const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {binary.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of all, which must stay unchanged until the program has
    // started.
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // mkstemp overwrites the X's with the name it chose, so each file needs its own writable
    // array, which is read again at the end.
    char errorsName[] = "/tmp/perico-run-XXXXXX";
    char outputName[] = "/tmp/perico-run-XXXXXX";
    int errorsFd = ::mkstemp(errorsName);
    int outputFd = ::mkstemp(outputName);
    if (errorsFd < 0 || outputFd < 0) throw std::runtime_error("cannot make a temporary file");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Files take any amount of output without blocking, so the parent can simply wait and read
    // both afterwards.
    posix_spawn_file_actions_adddup2(&actions, errorsFd, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    pid_t child = 0;
    int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(errorsFd);
    ::close(outputFd);
    AppRun result;
    if (spawned == 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // A signal is reported as 128 plus its number, as shells do: SIGKILL, 9, gives 137.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    result.errors = contents(errorsName);
    result.output = contents(outputName);
    return result;
}

std::vector<nlohmann::json> readEvents(const std::filesystem::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    std::string line;
    // Blank lines are skipped, but a line that is not valid JSON makes parse throw; a file that
    // cannot be opened gives no events.
    while (std::getline(in, line))
        if (!line.empty()) events.push_back(nlohmann::json::parse(line));
    return events;
}

std::vector<std::string> eventValues(const std::vector<nlohmann::json>& events, const std::string& type,
                                     const std::string& field) {
    // An event without a type counts as having an empty one, and one lacking the field is passed
    // over, so the result may be shorter than the number of matching events. A field that is not
    // text makes get throw.
    std::vector<std::string> values;
    for (const auto& event : events)
        if (event.value("type", "") == type && event.contains(field))
            values.push_back(event[field].get<std::string>());
    return values;
}

} // namespace perico::test
