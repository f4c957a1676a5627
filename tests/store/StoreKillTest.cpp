#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/support/TestPlatform.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using SO = SaveOpenPlayerData;

namespace {

constexpr int keyCount = 8;

std::string intKey(int i) {
    return "Progress" + std::to_string(i);
}
std::string textKey(int i) {
    return "Texto/" + std::to_string(i) + ".x";
}

// The text of round r: its length changes from round to round, so a write that
// did not replace the file whole would leave a mix of two rounds.
std::string textOf(int round) {
    return std::to_string(round) + std::string(static_cast<std::size_t>(round % 37), '#');
}

int roundOf(const std::string& text) {
    return text.empty() ? -1 : std::stoi(text);
}

// A writer process as the app or the store tool is one: it reads the store afresh
// (the forked copy of the test's platform holds the preferences as they were
// before the earlier writers ran), then writes round after round, each round
// setting every key to the round number, until killed; says on `done` when the
// first round is whole.
[[noreturn]] void writeForever(const perico::PlatformOptions& options, int done) {
    perico::Platform platform(options);
    perico::PlatformScope scope(platform);
    for (int round = 1;; ++round) {
        for (int i = 0; i < keyCount; ++i) {
            SO::SetInt(intKey(i), round);
            SO::SetString(textKey(i), textOf(round));
            SO::SetEncryptedString("SavedCoins" + std::to_string(i), std::to_string(round));
        }
        if (round == 1 && write(done, "1", 1) != 1) _exit(1);
    }
}

// Every key holds its round's value or the one before: the rounds read along the
// keys, in the order they were written, never go up and span at most one step.
void expectOldOrNewValues(const std::vector<int>& rounds) {
    for (std::size_t i = 1; i < rounds.size(); ++i)
        EXPECT_LE(rounds[i], rounds[i - 1]) << "value " << i;
    EXPECT_LE(rounds.front() - rounds.back(), 1);
}

perico::PlatformOptions optionsOf(perico::test::TestPlatform& fixture) {
    perico::PlatformOptions options;
    options.dataDir = fixture.dataDir();
    options.deviceIdentity = fixture.platform().device().identity();
    options.echoLog = false;
    return options;
}

} // namespace

TEST(StoreKill, AWriterKilledMidWriteLeavesEveryKeyWithItsOldOrNewValue) {
    perico::test::TestPlatform fixture;
    int highest = 0;
    for (int delayMs : {3, 11, 29, 61, 97}) {
        SCOPED_TRACE(delayMs);
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeForever(optionsOf(fixture), done[1]);
        close(done[1]);
        // The later kills come after a whole round, however slow the disk is today.
        char byte = 0;
        if (delayMs > 50) {
            ASSERT_EQ(read(done[0], &byte, 1), 1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(child, SIGKILL);
        close(done[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // A fresh platform: the preference store is read again from its file.
        perico::Platform reader(optionsOf(fixture));
        perico::PlatformScope scope(reader);
        std::vector<int> rounds;
        for (int i = 0; i < keyCount; ++i) {
            rounds.push_back(SO::GetInt(intKey(i)));
            std::string text = SO::GetString(textKey(i), "");
            EXPECT_TRUE(text.empty() || text == textOf(roundOf(text))) << text;
            rounds.push_back(std::max(0, roundOf(text)));
            rounds.push_back(std::stoi(SO::GetDecryptedString("SavedCoins" + std::to_string(i), "0")));
        }
        expectOldOrNewValues(rounds);
        highest = std::max(highest, rounds.front());
        EXPECT_EQ(reader.log().history().size(), 0u) << "nothing read as damaged";
    }
    EXPECT_GT(highest, 1) << "the writer got through whole rounds before a kill";
    std::cerr << "highest round reached: " << highest << "\n";
}
