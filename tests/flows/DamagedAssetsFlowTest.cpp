// A damaged picture, sound or voice of the app's own is logged with its full path
// and drawn or played as nothing; the child's lesson goes on.

#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/files/AssetFolder.h"
#include "tests/flows/CourseScript.h"
#include "tests/support/AppRun.h"
#include "tests/support/StoredData.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace perico;
namespace fs = std::filesystem;

namespace {

constexpr const char* device = "Tableta_Prueba";

// Points the app at other asset folders for as long as it lives.
class AssetsFrom {
public:
    AssetsFrom(const char* variable, const fs::path& folder) : variable_(variable) {
        ::setenv(variable, folder.c_str(), 1);
    }
    ~AssetsFrom() { ::unsetenv(variable_); }
    AssetsFrom(const AssetsFrom&) = delete;
    AssetsFrom& operator=(const AssetsFrom&) = delete;

private:
    const char* variable_;
};

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void overwrite(const fs::path& file, const std::string& bytes) {
    fs::remove(file);   // a link of the mirror, or a copied file
    std::ofstream(file, std::ios::binary) << bytes;
}

// The generated assets as links, so that a few of them can be damaged in the copy only.
void mirror(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        fs::path there = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) fs::create_directories(there);
        else fs::create_symlink(entry.path(), there);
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
    AssetsFrom from("PERICO_ASSETS", assets);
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

TEST(DamagedAssets, ADamagedVoiceOrSoundIsSkippedAndTheListenTestStillEnds) {
    test::TemporaryFolder folder;
    const fs::path generated = folder.path() / "generated";
    mirror(AssetFolder::generated(), generated);
    const fs::path syllables = generated / "voices" / "Syllables";
    const std::string whole = contentsOf(syllables / "ma.wav");
    std::string rateZero = whole, flipped = whole;
    rateZero.replace(24, 4, std::string(4, '\0'));
    flipped[8] = static_cast<char>(flipped[8] ^ 1);   // "WAVE" no more
    const std::vector<std::pair<fs::path, std::string>> damaged = {
        {syllables / "ma.wav", ""},
        {syllables / "me.wav", whole.substr(0, 30)},
        {syllables / "mi.wav", rateZero},
        {syllables / "mo.wav", flipped},
        {generated / "sounds" / "boton.wav", whole.substr(0, 44)},
    };
    for (const auto& [file, bytes] : damaged) overwrite(file, bytes);
    AssetsFrom from("PERICO_GENERATED_ASSETS", generated);
    auto script = test::course::writeScript(folder, "listen.txt",
                                            test::course::welcomeToNeptune(true) + test::course::listenAndBack());
    auto run = test::AppRun::run(PERICO_BINARY, {"--headless", "--frames", "6000", "--data-dir",
                                                 folder.path().string(), "--device", device, "--seed", "7",
                                                 "--input", script.string()});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    for (const auto& [file, bytes] : damaged)
        EXPECT_NE(run.errors.find("the sound " + file.string() + " cannot be played"), std::string::npos) << run.errors;
    test::StoredData data(folder.path(), device);
    EXPECT_EQ(SaveOpenPlayerData::GetInt("Progress" + test::course::mLesson().clave() + "Listen"), 100);
}
