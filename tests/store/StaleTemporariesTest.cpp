/*
 * Plants files named like half-finished writes, in a bare folder and in a data folder, and checks
 * which ones the cleanup deletes. Each name carries its writer's process number, and each file's
 * modification time is set by hand, so whether the writer lives and how old the file is vary
 * independently. The second test never calls the cleanup itself: opening the preferences and using
 * the store must trigger it.
 */
#include "platform/files/StaleTemporaries.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The number of a process that has ended.
pid_t endedProcess() {
    // waitpid reaps the child, so its number no longer names even a zombie, which would still
    // count as an existing process.
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

fs::path plant(const fs::path& folder, const std::string& name, std::chrono::seconds age = {}) {
    fs::path file = folder / name;
    std::ofstream(file) << "half";
    // Ageing the file by its modification time spares the test from waiting; the default age of
    // zero means written just now.
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
    return file;
}

std::string temporary(const std::string& target, pid_t writer) {
    return ".tmp-" + target + "-" + std::to_string(writer) + "-3";
}

} // namespace

TEST(StaleTemporaries, OnlyThoseOfEndedOrLongSilentWritersGo) {
    perico::test::TemporaryFolder folder;
    const pid_t ended = endedProcess();
    // The parent outlasts the test and is not this process, so it stands for another writer that
    // is still alive.
    const pid_t live = getppid();
    struct Case {
        std::string name;
        std::chrono::seconds age;
        bool removed;
    };
    const Case cases[] = {
        {temporary("a-b.dat", ended), std::chrono::seconds(0), true},
        {temporary("c.dat", live), std::chrono::seconds(0), false}, // a live writer's
        {temporary("d.dat", getpid()), std::chrono::seconds(5), false},
        {temporary("e.dat", live), std::chrono::seconds(120), true}, // its number taken by another process
        {".tmp-odd", std::chrono::seconds(0), false},
        {".tmp-odd-old", std::chrono::seconds(120), true},
        {"record.dat", std::chrono::seconds(3600), false}, // not a temporary
    };
    for (const Case& c : cases)
        plant(folder.path(), c.name, c.age);
    // The three are the ended writer's fresh file and the two aged 120 seconds; record.dat is the
    // oldest and stays.
    EXPECT_EQ(perico::StaleTemporaries::remove(folder.path()), 3);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(folder.path() / c.name), !c.removed) << c.name;
}

TEST(StaleTemporaries, TheStoreAndThePreferencesCleanTheirFoldersWhenTheyOpenThem) {
    perico::test::TemporaryFolder data;
    const pid_t ended = endedProcess();
    fs::path storeRoot = data.path() / "646174617064"; // the store's folder in the data folder
    fs::create_directories(storeRoot);
    fs::path record = plant(storeRoot, temporary("key.dat", ended));
    fs::path preferences = plant(data.path(), temporary("preferences.json", ended));
    fs::path live = plant(storeRoot, temporary("other.dat", getppid()));

    perico::test::StoredData stored(data.path(), "Tablet_SM-T290");
    EXPECT_FALSE(fs::exists(preferences));
    // The store's leftover is checked only after this first write, whereas the preferences'
    // leftover must be gone once StoredData is built.
    SaveOpenPlayerData::SetInt("Clave", 1);
    EXPECT_FALSE(fs::exists(record));
    EXPECT_TRUE(fs::exists(live));
}
