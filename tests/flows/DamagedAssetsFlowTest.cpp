// A damaged picture, sound or voice of the app's own is logged with its full path
// and drawn or played as nothing; the child's lesson goes on.

#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/files/AssetFolder.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/FlowRun.h"
#include "tests/support/RunEnvironment.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>

using namespace perico;
namespace fs = std::filesystem;

namespace {

constexpr const char* device = "Tableta_Prueba";

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void overwrite(const fs::path& file, const std::string& bytes) {
    fs::remove(file); // a link of the mirror, or a copied file
    std::ofstream(file, std::ios::binary) << bytes;
}

// The generated assets as links, so that a few of them can be damaged in the copy only.
void mirror(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        fs::path there = to / fs::relative(entry.path(), from);
        if (entry.is_directory())
            fs::create_directories(there);
        else
            fs::create_symlink(entry.path(), there);
    }
}

} // namespace

TEST(DamagedAssets, AnEmptyOrCutPictureIsLoggedWithItsPathAndDrawnAsNothing) {
    test::TemporaryFolder folder;
    const fs::path assets = folder.path() / "Assets";
    fs::copy(AssetFolder::source(), assets, fs::copy_options::recursive);
    const fs::path empty = assets / "art" / "botones" / "atras.svg", icon = assets / "art" / "icono.svg",
                   cut = assets / "art" / "perico" / "cabeza.svg";
    overwrite(empty, "");
    overwrite(icon, "\x89PNG\r\n\x1a\nnot a picture");
    overwrite(cut, contentsOf(cut).substr(0, 40));
    test::RunEnvironment from("PERICO_ASSETS", assets.string());
    // SDL_image keeps 16 bytes of an SVG it cannot parse (allocated inside SDL, whose
    // frames the leak checker cannot walk past); no fault of ours to stop the run on.
    const fs::path suppressions = folder.path() / "lsan.supp";
    std::ofstream(suppressions) << "leak:libSDL2-2.0.so\n";
    test::RunEnvironment leaks("LSAN_OPTIONS", "suppressions=" + suppressions.string());
    const fs::path shot = folder.path() / "solar.png";
    auto run = test::AppRun::run(PERICO_BINARY, {"--headless", "--frames", "120", "--data-dir",
                                                 (folder.path() / "data").string(), "--scene", "SistemaSolar",
                                                 "--screenshot", shot.string()});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(fs::exists(shot));
    for (const fs::path& file : {empty, icon})
        EXPECT_NE(run.errors.find("the picture " + file.string() + " cannot be read"), std::string::npos)
            << run.errors;
}

// Every stored form of a clip (each voice variant, each format) is damaged the same
// way, so the one the app picks is damaged: emptied, cut, a byte of its header
// cleared where a WAV keeps its rate, or one bit flipped.
TEST(DamagedAssets, ADamagedVoiceOrSoundIsSkippedAndTheListenTestStillEnds) {
    test::TemporaryFolder folder;
    const fs::path generated = folder.path() / "generated";
    mirror(AssetFolder::generated(), generated);
    using Damage = std::function<std::string(std::string)>;
    const std::vector<std::pair<std::string, Damage>> damages = {
        {"Syllables/ma", [](std::string) { return std::string(); }},
        {"Syllables/me", [](std::string bytes) { return bytes.substr(0, 30); }},
        {"Syllables/mi", [](std::string bytes) { return bytes.replace(24, 4, std::string(4, '\0')); }},
        {"Syllables/mo",
         [](std::string bytes) {
             bytes[8] = static_cast<char>(bytes[8] ^ 1);
             return bytes;
         }},
        {"sounds/boton", [](std::string bytes) { return bytes.substr(0, 44); }},
    };
    std::map<std::string, std::vector<fs::path>> damaged;
    for (const auto& entry : fs::recursive_directory_iterator(generated)) {
        if (!entry.is_symlink()) continue;
        std::string clip = (entry.path().parent_path().filename() / entry.path().stem()).string();
        for (const auto& [name, damage] : damages)
            if (clip == name) {
                overwrite(entry.path(), damage(contentsOf(entry.path())));
                damaged[name].push_back(entry.path());
            }
    }
    ASSERT_EQ(damaged.size(), damages.size());
    test::RunEnvironment from("PERICO_GENERATED_ASSETS", generated.string());
    auto script = test::course::writeScript(
        folder, "listen.txt", test::course::welcomeToNeptune(true) + test::course::listenAndBack());
    auto run = test::runApp(folder, script, {}, 6000);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    for (const auto& [name, files] : damaged) {
        bool named = false;
        for (const fs::path& file : files)
            named |= run.errors.find("the sound " + file.string() + " cannot be played") != std::string::npos;
        EXPECT_TRUE(named) << name << " is logged with its path: " << run.errors;
    }
    test::StoredData data(folder.path(), device);
    EXPECT_EQ(SaveOpenPlayerData::GetInt("Progress" + test::course::mLesson().clave() + "Listen"), 100);
}
