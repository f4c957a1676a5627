#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace perico;

namespace {

constexpr const char* device = "Tableta_Carrera";

// The app in the background, its output dropped; waited for or killed by the test.
pid_t startApp(const test::TemporaryFolder& folder, const std::filesystem::path& script) {
    std::vector<std::string> all = {
        PERICO_BINARY, "--headless", "--frames", "3000", "--data-dir", folder.path().string(),
        "--device",    device,       "--seed",   "7",    "--input",    script.string()};
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

bool toolSets(const test::TemporaryFolder& folder, const std::string& name, const std::string& value) {
    auto run = test::AppRun::run(
        std::filesystem::path(PERICO_BINARY).parent_path() / "perico-store",
        {"--data-dir", folder.path().string(), "--device", device, "set", "encrypted", name, value});
    return run.exitCode == 0;
}

std::string logOf(const test::TemporaryFolder& folder) {
    std::ifstream in(folder.path() / "perico.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// The app earns a coin in each run while perico-store writes values of its own into
// the same preference file; some runs are killed midway. Every value the tool wrote
// stays, every run that ended kept its coin, and a killed run kept it or not.
TEST(StoreRace, TheAppAndPericoStoreOnOneFolderLoseNoValue) {
    test::TemporaryFolder folder;
    constexpr int rounds = 6, writesPerRound = 12;
    std::vector<std::pair<std::string, std::string>> written;
    int coins = 0, kills = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        bool killed = round >= 3;
        auto script = test::course::writeScript(
            folder, "race.txt", test::course::welcomeToNeptune(round == 0) + test::course::listenAndBack());
        pid_t app = startApp(folder, script);
        ASSERT_GT(app, 0);
        int status = 0;
        bool ended = false;
        for (int i = 0; i < writesPerRound && !ended; ++i) {
            std::string name = "Carrera";
            name.append(std::to_string(round)).append("_").append(std::to_string(i));
            ASSERT_TRUE(toolSets(folder, name, std::to_string(i + 1)));
            written.emplace_back(name, std::to_string(i + 1));
            // A killed run dies after a few of the tool's writes, a different number each round.
            if (killed && i == round - 3) ::kill(app, SIGKILL);
            ended = ::waitpid(app, &status, WNOHANG) == app;
        }
        if (!ended) ::waitpid(app, &status, 0);
        if (WIFSIGNALED(status))
            ++kills;
        else
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        test::StoredData data(folder.path(), device);
        for (const auto& [name, value] : written)
            EXPECT_EQ(SaveOpenPlayerData::GetDecryptedString(name, "lost"), value) << name;
        int now = std::stoi(SaveOpenPlayerData::GetDecryptedString("SavedCoins", "0"));
        if (WIFSIGNALED(status))
            EXPECT_TRUE(now == coins || now == coins + 1) << now;
        else
            EXPECT_EQ(now, coins + 1);
        coins = now;
    }
    EXPECT_GE(coins, 3) << "the runs that ended each earned their coin";
    EXPECT_GE(kills, 1) << "a run lasts longer than the tool's first writes";
    EXPECT_EQ(logOf(folder).find("damaged"), std::string::npos);
}
