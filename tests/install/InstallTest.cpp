// The installed app: `cmake --install` into a fresh prefix and the Debian package of
// the same tree, each run from where it was put, and their desktop files checked by
// the real validators.

#include "platform/files/AssetFolder.h"
#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using perico::test::AppRun;
using perico::test::TemporaryFolder;

namespace {

// Names both the desktop entry and the metainfo file, so the two are looked for under one id.
const std::string appId = "example.perico.Perico";

// Puts all that a run left behind into the failure message, since the exit code alone seldom tells
// why a program stopped.
std::string described(const AppRun& run) {
    return "exit " + std::to_string(run.exitCode) + "\n" + run.output + run.errors;
}

// Runs the app from `bin` as a user would, with no asset folder named in the environment.
AppRun headlessShot(const fs::path& bin, const fs::path& scratch) {
    ::unsetenv("PERICO_ASSETS");
    ::unsetenv("PERICO_GENERATED_ASSETS");
    // The variables are cleared before this because a child process starts with its parent's
    // environment, and a folder named there could hide a broken install. The data and the
    // screenshot go to scratch, which keeps the runs out of the user's own data.
    return AppRun::run(bin / "perico",
                       {"--headless", "--frames", "60", "--data-dir", (scratch / "data").string(),
                        "--screenshot", (scratch / "shot.png").string()});
}

// Installs the build once for the whole suite and lets the tests share the tree. A test that
// changes the tree must put it back before it ends.
class InstalledTree : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The folder must exist first, as prefix() reads through the pointer on the next line.
        prefix_ = std::make_unique<TemporaryFolder>();
        install_ = AppRun::run("cmake", {"--install", PERICO_BUILD_DIR, "--prefix", prefix().string()});
    }
    static void TearDownTestSuite() { prefix_.reset(); }

    // The result of the shared install is checked here, before each test, so a failed install
    // stops the test with its own output and not with a list of missing files.
    void SetUp() override { ASSERT_EQ(install_.exitCode, 0) << described(install_); }

    static fs::path prefix() { return prefix_->path(); }
    static fs::path share() { return prefix() / "share"; }

  private:
    static inline std::unique_ptr<TemporaryFolder> prefix_;
    static inline AppRun install_;
};

TEST_F(InstalledTree, PutsEachFileWhereADesktopLooksForIt) {
    // EXPECT and not ASSERT, so one run names every file that is missing.
    for (const fs::path& file : {
             prefix() / "bin/perico",
             prefix() / "bin/perico-store",
             share() / "perico/content/curso.json",
             share() / "perico/art/icono.svg",
             share() / "perico/voices/es-ES/Syllables/ma.ogg",
             share() / "perico/voices/es-419/Syllables/ma.ogg",
             share() / "perico/sounds/musica.ogg",
             share() / ("applications/" + appId + ".desktop"),
             share() / ("metainfo/" + appId + ".metainfo.xml"),
             share() / "icons/hicolor/48x48/apps/perico.png",
             share() / "icons/hicolor/256x256/apps/perico.png",
             share() / "icons/hicolor/scalable/apps/perico.svg",
             share() / "man/man1/perico.1.gz",
             share() / "man/man1/perico-store.1.gz",
         })
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    EXPECT_FALSE(fs::exists(share() / "perico/voices/.made.json")) << "the build's record of made voices";
}

TEST_F(InstalledTree, RunsFromItsPrefixWithTheInstalledAssets) {
    TemporaryFolder scratch;
    AppRun run = headlessShot(prefix() / "bin", scratch.path());
    ASSERT_EQ(run.exitCode, 0) << described(run);
    EXPECT_TRUE(fs::is_regular_file(scratch.path() / "shot.png"));

    // Without its installed course the same copy cannot start: it reads no other folder.
    const fs::path course = share() / "perico/content/curso.json";
    // The course is moved out of the prefix, not deleted, so the same file can go back for the
    // other tests.
    fs::rename(course, scratch.path() / "curso.json");
    AppRun without = headlessShot(prefix() / "bin", scratch.path());
    // Put back before the result is judged, so the shared tree is whole again whatever the check
    // says.
    fs::rename(scratch.path() / "curso.json", course);
    // Only the exit code is judged, since the first run's shot.png is still in scratch and would
    // prove nothing.
    EXPECT_NE(without.exitCode, 0) << described(without);
}

TEST_F(InstalledTree, DesktopEntryAndMetadataPassTheValidators) {
    AppRun entry =
        AppRun::run("desktop-file-validate", {(share() / ("applications/" + appId + ".desktop")).string()});
    EXPECT_EQ(entry.exitCode, 0) << described(entry);
    // The validator can print a warning and still exit with 0, so its text is searched as well.
    EXPECT_EQ((entry.output + entry.errors).find("error"), std::string::npos) << described(entry);
    EXPECT_EQ((entry.output + entry.errors).find("warning"), std::string::npos) << described(entry);
    // Without network access the result depends on the file alone and not on whether the links in
    // it can be reached.
    AppRun metainfo =
        AppRun::run("appstreamcli",
                    {"validate", "--no-net", (share() / ("metainfo/" + appId + ".metainfo.xml")).string()});
    EXPECT_EQ(metainfo.exitCode, 0) << described(metainfo);
}

TEST_F(InstalledTree, BothProgramsTellTheirVersion) {
    for (const char* program : {"perico", "perico-store"}) {
        AppRun run = AppRun::run(prefix() / "bin" / program, {"--version"});
        EXPECT_EQ(run.exitCode, 0) << described(run);
        // The whole output is compared, so the line must be the program's name, one space, the
        // version and a newline, with nothing before or after.
        EXPECT_EQ(run.output, std::string(program) + " " + PERICO_VERSION + "\n");
    }
}

TEST(AssetFolder, FindsTheInstalledLayoutOnlyBesideABinFolder) {
    TemporaryFolder root;
    fs::create_directories(root.path() / "usr/bin");
    fs::create_directories(root.path() / "opt/bin");
    fs::create_directories(root.path() / "usr/share/perico/content");
    fs::create_directories(root.path() / "opt/share/perico/art"); // no content: not an installed copy
    // Both bin folders have a share/perico beside them; the content folder is what makes the first
    // one count. In the other cases, the empty folder name included, the answer is an empty path.
    EXPECT_EQ(perico::AssetFolder::installedBeside(root.path() / "usr/bin"),
              root.path() / "usr/share/perico");
    EXPECT_EQ(perico::AssetFolder::installedBeside(root.path() / "opt/bin"), fs::path());
    EXPECT_EQ(perico::AssetFolder::installedBeside(fs::path()), fs::path());
}

// The Debian package made by CPack from the same install rules. One test, since
// making the package is the slow part.
TEST(DebianPackage, DependsOnItsLibrariesRunsWhenExtractedAndPassesLintian) {
    TemporaryFolder out;
    // CPack's archiver cannot read the voices' accented file names in the C locale,
    // as `make package` knows too.
    setenv("LC_ALL", "C.UTF-8", 1);
    // The -B folder takes CPack's output, so the package lands in the temporary folder and goes
    // away with it.
    AppRun pack =
        AppRun::run("cpack", {"-G", "DEB", "--config", std::string(PERICO_BUILD_DIR) + "/CPackConfig.cmake",
                              "-B", out.path().string()});
    ASSERT_EQ(pack.exitCode, 0) << described(pack);
    AppRun arch = AppRun::run("dpkg", {"--print-architecture"});
    // dpkg ends its answer with a newline, which is cut off here: "amd64\n" gives
    // perico_<version>_amd64.deb. If dpkg answered nothing, the name would lack its architecture
    // and the file check below would fail.
    fs::path package = out.path() / ("perico_" + std::string(PERICO_VERSION) + "_" +
                                     arch.output.substr(0, arch.output.find('\n')) + ".deb");
    ASSERT_TRUE(fs::is_regular_file(package)) << package << "\n" << described(pack);

    AppRun depends = AppRun::run("dpkg-deb", {"-f", package.string(), "Depends"});
    ASSERT_EQ(depends.exitCode, 0) << described(depends);
    // Matched as parts of the Depends line, so a name such as libsdl2-ttf is found whatever suffix
    // or version bound follows it.
    for (const char* needed : {"libsdl2-2.0-0", "libsdl2-ttf", "libsdl2-image", "libbox2d", "libssl3",
                               "libutf8proc", "fonts-comic-neue", "fonts-dejavu-core", "fonts-sil-andika"})
        EXPECT_NE(depends.output.find(needed), std::string::npos) << needed << " in: " << depends.output;

    TemporaryFolder root;
    // Unpacks the files without installing the package: no root rights are needed and no package
    // scripts run, but the libraries must already be on the machine.
    AppRun extract = AppRun::run("dpkg-deb", {"-x", package.string(), root.path().string()});
    ASSERT_EQ(extract.exitCode, 0) << described(extract);
    // The unpacked root serves as scratch too, so the data and the screenshot land beside usr.
    AppRun run = headlessShot(root.path() / "usr/bin", root.path());
    EXPECT_EQ(run.exitCode, 0) << described(run);
    EXPECT_TRUE(fs::is_regular_file(root.path() / "shot.png"));

    AppRun lint = AppRun::run("lintian", {"--fail-on", "error", package.string()});
    EXPECT_EQ(lint.exitCode, 0) << described(lint);
    // Lintian starts each error line with "E: ", so this also catches an error that did not change
    // the exit code.
    EXPECT_EQ(lint.output.find("E: "), std::string::npos) << lint.output;
}

} // namespace
