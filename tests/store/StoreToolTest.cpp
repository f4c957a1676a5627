/*
 * Runs the perico-store program as a separate process on the fixture's data folder and judges it
 * by its exit code and standard output. The tests write with one run and read with another, so a
 * value has to pass through the files on disk. Several also compare the result with what
 * SaveOpenPlayerData gives inside the test process, which ties the tool's paths and values to the
 * app's. Across the tests, exit 0 means done, 1 an absent key, 2 a bad command line or value, 4 a
 * key of another type and 5 a refused copy.
 */
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/files/FileSystem.h"
#include "platform/services/DataFolderCopy.h"
#include "tests/support/TestPlatform.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Shared by the fixture, each run of the tool and the platform opened to check its files, so they
// all open the data as the same device.
const std::string identity = "Tablet_SM-T290";

// exitCode stays -1 when the program could not be started or was ended by a signal, so it matches
// none of the codes the tests expect.
struct Result {
    int exitCode = -1;
    std::string out;
};

// The tool is looked for in the same folder as the app's binary, whose path the build supplies as
// PERICO_BINARY.
fs::path toolPath() {
    return fs::path(PERICO_BINARY).parent_path() / "perico-store";
}

class StoreTool : public ::testing::Test {
  protected:
    perico::test::TestPlatform fixture{identity};

    void SetUp() override {
        ASSERT_TRUE(fs::exists(toolPath())) << "perico-store is missing: " << toolPath();
    }

    // Puts the program, data folder and device in front of the given arguments, starts the tool
    // with its standard output on a pipe, collects the text until the pipe closes and then takes
    // the exit code. Standard error is not redirected, so messages there never reach Result::out.
    Result run(std::vector<std::string> args) {
        args.insert(args.begin(),
                    {toolPath().string(), "--data-dir", fixture.dataDir().string(), "--device", identity});
        // These pointers lead into the strings of args, so args must not change from here until
        // the process is started.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        // posix_spawn finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        int pipeFds[2];
        if (pipe(pipeFds) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        pid_t pid = 0;
        int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to close its own writing end before reading; while it stayed open, read
        // would never report the end and the loop below would hang.
        close(pipeFds[1]);
        Result result;
        std::array<char, 4096> buffer;
        // The output is drained before waitpid: a tool with more to print than the pipe holds
        // would block on writing while the test blocked on waiting.
        for (ssize_t n; (n = read(pipeFds[0], buffer.data(), buffer.size())) > 0;)
            result.out.append(buffer.data(), n);
        close(pipeFds[0]);
        if (spawned != 0) return result;
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }
};

} // namespace

TEST_F(StoreTool, SetThenGetGivesTheValueForEveryType) {
    // printed is separate from value because the tool may write a value in another form: the
    // string array comes back without the spaces after its commas, its null kept.
    struct Case {
        std::string type, value, printed;
    };
    std::vector<Case> cases = {
        {"bool", "true", "true"},
        {"byte", "255", "255"},
        {"int", "-42", "-42"},
        {"float", "0.25", "0.25"},
        {"double", "1e-300", "1e-300"},
        {"string", "Minúscula", "Minúscula"},
        {"string-array", R"(["WELCOME", null, "MenuPlanetas"])", R"(["WELCOME",null,"MenuPlanetas"])"},
        {"color32", "0,230,118,255", "0,230,118,255"},
        {"color", "0.5,0.25,1,0", "0.5,0.25,1,0"},
        {"encrypted", "25", "25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each type gets a key of its own, such as "Claveint", so no case overwrites another's
        // value.
        EXPECT_EQ(run({"set", c.type, "Clave" + c.type, c.value}).exitCode, 0);
        Result got = run({"get", c.type, "Clave" + c.type});
        EXPECT_EQ(got.exitCode, 0);
        EXPECT_EQ(got.out, c.printed + "\n");
    }
    // The tool writes the files the app reads (the preferences read afresh).
    perico::PlatformOptions options;
    options.dataDir = fixture.dataDir();
    options.deviceIdentity = identity;
    options.echoLog = false;
    perico::Platform app(options);
    // The scope makes this new platform the current one, so the static SaveOpenPlayerData calls
    // below go to it and not to the fixture's.
    perico::PlatformScope scope(app);
    EXPECT_EQ(SaveOpenPlayerData::GetInt("Claveint"), -42);
    EXPECT_EQ(SaveOpenPlayerData::GetDecryptedString("Claveencrypted", "0"), "25");
}

TEST_F(StoreTool, AnAbsentKeyPrintsTheAbsentValueAndExitsOne) {
    struct Case {
        std::string type, printed;
    };
    // Nothing is stored under "Nunca". The exit code is what tells an absent int from a stored 0,
    // since both print "0".
    for (const Case& c :
         {Case{"int", "0"}, Case{"bool", "false"}, Case{"string", ""}, Case{"string-array", "[]"},
          Case{"color32", "33,33,33,255"}, Case{"encrypted", ""}}) {
        SCOPED_TRACE(c.type);
        Result got = run({"get", c.type, "Nunca"});
        EXPECT_EQ(got.exitCode, 1);
        EXPECT_EQ(got.out, c.printed + "\n");
    }
}

TEST_F(StoreTool, AKeyHoldingAnotherTypeSaysSoAndExitsFour) {
    run({"set", "int", "Numero", "5"});
    run({"set", "string", "Texto", "Minuscula"});
    run({"set", "encrypted", "SavedCoins", "12"});
    run({"set", "int", "Cero", "0"});
    struct Case {
        std::string type, key;
        int exitCode;
    };
    // An int 5 read as a float is refused with 4, yet an int 0 read as a float is accepted with 0.
    // The zero is not accepted for every type: read as a string it still gives 4.
    for (const Case& c : {Case{"string", "Numero", 4}, Case{"float", "Numero", 4}, Case{"int", "Texto", 4},
                          Case{"int", "SavedCoins", 4}, Case{"encrypted", "Texto", 4},
                          Case{"string", "Cero", 4}, Case{"float", "Cero", 0}, Case{"int", "Numero", 0}}) {
        SCOPED_TRACE(c.type + " " + c.key);
        Result got = run({"get", c.type, c.key});
        EXPECT_EQ(got.exitCode, c.exitCode);
        if (c.exitCode == 4) {
            EXPECT_EQ(got.out, "") << "no value that reads like the absent one";
        }
    }
}

TEST_F(StoreTool, ListShowsEveryKnownStoredKeyWithItsTypeAndValue) {
    run({"set", "int", "aspectration", "720"});
    run({"set", "string", "MayusculaOminuscula", "Minuscula"});
    run({"set", "string-array", "NameNivelGuardado", R"(["WELCOME"])"});
    // The key is declared as a colour but holds an int here, and the listing must show the stored
    // type: "ColorFondoElegido", "int", "1010".
    run({"set", "int", "ColorFondoElegido", "1010"});
    run({"set", "encrypted", "SavedCoins", "41"});
    run({"set", "int", "ProgressAEIOUListen", "100"});
    // This one is stored under a name the app does not declare, so the listing has to leave it
    // out.
    run({"set", "int", "NoEsDeLaApp", "3"});
    // The text holds a line break and tabs, the listing's own separators. Printed raw, it would
    // add a row giving AyudaWelcome the int 9; the listing must write them as \x0a and \x09 and
    // stay on one row.
    run({"set", "string", "FontStyle", "Bold\nAyudaWelcome\tint\t9"});
    run({"set", "bool", "AvisoInclinacionConRaton", "true"});
    for (const char* tutorial : {"AyudaSistemaSolar", "AyudaMaMeMiMoMuEscuchar", "AyudaMaMeMiMoMuOrdenar",
                                 "AyudaMaMeMiMoMuEscribir", "AyudaMenuTablas", "AyudaTablaDelDos"})
        run({"set", "int", tutorial, "2"});
    // Everything is listed in one run, and the lines are searched for one by one, so their order
    // does not matter.
    Result listed = run({"list"});
    EXPECT_NE(listed.out.find("FontStyle\tstring\tBold\\x0aAyudaWelcome\\x09int\\x099\n"), std::string::npos)
        << "a text cannot forge a line of the listing";
    EXPECT_EQ(listed.exitCode, 0);
    for (const char* line :
         {"aspectration\tint\t720\n", "MayusculaOminuscula\tstring\tMinuscula\n",
          "NameNivelGuardado\tstring-array\t[\"WELCOME\"]\n", "ColorFondoElegido\tint\t1010\n",
          "SavedCoins\tencrypted\t41\n", "ProgressAEIOUListen\tint\t100\n",
          "AvisoInclinacionConRaton\tbool\ttrue\n", "AyudaSistemaSolar\tint\t2\n",
          "AyudaMaMeMiMoMuEscuchar\tint\t2\n", "AyudaMaMeMiMoMuOrdenar\tint\t2\n",
          "AyudaMaMeMiMoMuEscribir\tint\t2\n", "AyudaMenuTablas\tint\t2\n", "AyudaTablaDelDos\tint\t2\n"})
        EXPECT_NE(listed.out.find(line), std::string::npos) << line << listed.out;
    EXPECT_EQ(listed.out.find("NoEsDeLaApp"), std::string::npos);
    EXPECT_EQ(listed.out.find("RecordSnakeGame"), std::string::npos) << "only what is stored";
}

TEST_F(StoreTool, ABadTypeOrValueExitsTwoAndWritesNothing) {
    struct Case {
        std::string type, value;
    };
    // The numbers sit just outside their ranges: 2147483648 is one more than the largest 32-bit
    // int, and 256 one more than a byte or colour part holds. The others are an unknown type,
    // trailing or missing characters, too few parts, and arrays that are not JSON or hold
    // something other than text.
    for (const Case& c :
         {Case{"integer", "1"}, Case{"int", "12x"}, Case{"int", "2147483648"}, Case{"byte", "256"},
          Case{"bool", "yes"}, Case{"float", ""}, Case{"color32", "1,2,3"}, Case{"color32", "1,2,3,256"},
          Case{"color", "1,2,3,x"}, Case{"string-array", "[1]"}, Case{"string-array", "not json"}}) {
        SCOPED_TRACE(c.type + " " + c.value);
        EXPECT_EQ(run({"set", c.type, "Mala", c.value}).exitCode, 2);
        EXPECT_FALSE(fs::exists(SaveOpenPlayerData::GetFilePathInfo("Mala.dat")));
    }
    // Command lines with a missing or surplus argument or an unknown command also exit with 2, and
    // print nothing on standard output that a caller could take for a result.
    for (std::vector<std::string> line : {std::vector<std::string>{"get", "int"},
                                          {"frobnicate"},
                                          {"path", "--raw"},
                                          {"path"},
                                          {"list", "extra"}}) {
        Result got = run(line);
        EXPECT_EQ(got.exitCode, 2) << line[0];
        EXPECT_EQ(got.out, "") << line[0];
    }
}

TEST_F(StoreTool, PathsAreTheStoresPaths) {
    // A plain key is given the ending ".dat" by the tool, while --raw takes the name as it stands,
    // ending included.
    EXPECT_EQ(run({"path", "MayusculaOminuscula"}).out,
              SaveOpenPlayerData::GetFilePathInfo("MayusculaOminuscula.dat") + "\n");
    EXPECT_EQ(run({"path", "--raw", "OtherSounds/Escribe.data"}).out,
              SaveOpenPlayerData::GetFilePath("OtherSounds/Escribe.data") + "\n");
    // A raw name without an ending is a folder: it prints with a closing slash, and the folder
    // must exist on disk after the run.
    fs::path folder = fs::path(fixture.dataDir()) / "646174617064" / "74656D70";
    EXPECT_EQ(run({"path", "--raw", "Temp"}).out, folder.string() + "/\n");
    EXPECT_TRUE(fs::is_directory(folder));
}

namespace {

// Every file of the folder and its bytes, but the log, which each run adds to.
std::map<std::string, std::vector<std::uint8_t>> folderBytes(const fs::path& folder) {
    // Paths are kept relative to the folder, so two snapshots compare equal when the same files
    // hold the same bytes, and one file can be looked up by its place in the folder.
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != perico::Platform::logFileName)
            files[entry.path().lexically_relative(folder).string()] =
                *perico::FileSystem::readBytes(entry.path());
    return files;
}

// The listing as key -> "type\tvalue".
std::map<std::string, std::string> listedValues(const std::string& listing) {
    // Each line is cut at its first tab only: "SavedCoins", "encrypted" and "17" become the key
    // SavedCoins with type and value still joined by their tab.
    std::map<std::string, std::string> values;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);)
        values[line.substr(0, line.find('\t'))] = line.substr(line.find('\t') + 1);
    return values;
}

} // namespace

TEST_F(StoreTool, ExportThenImportBringsEveryValueBackAndADamagedCopyChangesNothing) {
    for (std::vector<std::string> set :
         {std::vector<std::string>{"int", "AyudaWelcome", "3"},
          {"string", "FontStyle", "Bold"},
          {"encrypted", "SavedCoins", "17"},
          {"string-array", "NameNivelGuardado", R"(["WELCOME","MenuPlanetas"])"},
          {"color32", "ColorFondoElegido", "0,230,118,255"},
          {"int", "ProgressMaMeMiMoMuListen", "100"}}) {
        // With the command put in front, set[1] is the type and set[2] the key, which the failure
        // message shows.
        set.insert(set.begin(), "set");
        ASSERT_EQ(run(set).exitCode, 0) << set[2];
    }
    // The recording is written straight to its file, not with a set command, so it adds to the
    // folder's bytes but not to the six listed values.
    fs::path recording = SaveOpenPlayerData::GetFilePath("Syllables/ma.data");
    std::ofstream(recording, std::ios::binary) << "RIFF a parent's voice";
    const Result before = run({"list"});
    ASSERT_EQ(listedValues(before.out).size(), 6u) << before.out;
    const auto bytesBefore = folderBytes(fixture.dataDir());

    perico::test::TemporaryFolder documents;
    const fs::path copy = documents.path() / "perico-copia.perico";
    ASSERT_EQ(run({"export", copy.string()}).exitCode, 0);

    // One byte changed in the middle of the file: refused, nothing replaced, nothing kept aside.
    auto damaged = *perico::FileSystem::readBytes(copy);
    // Flipping one bit always changes the byte and keeps the file's length, so the damage has to
    // be noticed from the content, not the size.
    damaged[damaged.size() / 2] ^= 0x20;
    const fs::path damagedCopy = documents.path() / "damaged.perico";
    std::ofstream(damagedCopy, std::ios::binary)
        .write(reinterpret_cast<const char*>(damaged.data()), damaged.size());
    EXPECT_EQ(run({"import", damagedCopy.string()}).exitCode, 5);
    // The whole folder is compared, recording included, so even a partly applied import would
    // show.
    EXPECT_EQ(folderBytes(fixture.dataDir()), bytesBefore);
    EXPECT_FALSE(fs::exists(fixture.dataDir() / perico::DataFolderCopy::asideFolder));

    // With the data folder gone, whatever the listing shows after the import can only have come
    // from the copy.
    fs::remove_all(fixture.dataDir());
    Result imported = run({"import", copy.string()});
    EXPECT_EQ(imported.exitCode, 0) << imported.out;
    EXPECT_EQ(listedValues(run({"list"}).out), listedValues(before.out));
    // The recording is compared with the snapshot taken before the folder was removed, which
    // proves that the copy carries plain files as well as keyed values.
    EXPECT_EQ(perico::FileSystem::readBytes(recording),
              bytesBefore.at(recording.lexically_relative(fixture.dataDir()).string()));
    // What the import replaced (an empty folder) was kept, as a copy that reads.
    auto kept = perico::FileSystem::list(fixture.dataDir() / perico::DataFolderCopy::asideFolder);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NO_THROW(perico::DataFolderCopy::check(*perico::FileSystem::readBytes(kept[0])));
}
