/*
 * Checks which Spanish the built-in voices speak: the variant chosen at the first start, the
 * folder a voice is looked up in, the other variant as a stand-by and the request to fetch the
 * chosen one. The VozDePerico tests make their own Platform over a temporary folder and a
 * PlatformScope that makes it the current one, since the store and VozDePerico are called through
 * static functions. These must be in place before the first such call. The last test needs none of
 * it and only cuts locale names down.
 */
#include "Scripts/Ajustes/VozDePerico.h"
#include "Scripts/Contenido/VozIncorporada.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Platform.h"
#include "platform/services/AssetPackages.h"
#include "platform/services/SystemLocale.h"
#include "tests/support/RunEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

namespace {

struct Case {
    const char* locale;
    const char* stored;
};

using Asked = std::vector<std::pair<std::string, std::string>>;

// What the app asked the platform to fetch.
class AskedPackages : public perico::AssetPackages {
  public:
    explicit AskedPackages(Asked& asked) : asked_(asked) {}
    // Only notes the request and brings nothing, so a voice appears in the test's folders only
    // when `write` puts it there.
    void want(const std::string& group, const std::string& part) override {
        asked_.emplace_back(group, part);
    }

  private:
    Asked& asked_;
};

// Four bytes, the mark that opens an Ogg page, are enough for a file that only has to exist. The
// folders come first, because `ofstream` does not create them.
void write(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "OggS";
}

} // namespace

// The first start speaks the system's Spanish: Spain's for es_ES only.
TEST(VozDePerico, TheFirstStartPicksTheVariantOfTheSystemsLocaleAndLaterStartsKeepIt) {
    const std::vector<Case> cases = {{"es_ES", "España"},        {"es_MX", "Latinoamérica"},
                                     {"es_AR", "Latinoamérica"}, {"es", "Latinoamérica"},
                                     {"en_GB", "Latinoamérica"}, {"", "Latinoamérica"}};
    for (const auto& [locale, stored] : cases) {
        SCOPED_TRACE(locale);
        // A new data folder for each locale, so the choice is missing every time and the first
        // call has to make it.
        perico::test::TemporaryFolder folder;
        perico::PlatformOptions options;
        options.dataDir = folder.path();
        options.echoLog = false;
        options.locale = locale;
        perico::Platform platform(options);
        perico::PlatformScope scope(platform);
        VozDePerico::GuardaSegunElIdiomaSiFalta();
        EXPECT_EQ(SaveOpenPlayerData::GetString("VozDePerico", ""), stored);
        // Stores the opposite of what the locale gives: for es_ES, "Latinoamérica" over "España".
        // A second call that wrote again would bring the first value back and be noticed.
        SaveOpenPlayerData::SetString("VozDePerico",
                                      std::string(stored) == "España" ? "Latinoamérica" : "España");
        VozDePerico::GuardaSegunElIdiomaSiFalta();
        EXPECT_NE(SaveOpenPlayerData::GetString("VozDePerico", ""), stored) << "a choice made later stays";
    }
}

TEST(VozDePerico, EveryBuiltInVoiceIsLookedUpInTheFolderOfTheStoredChoice) {
    perico::test::TemporaryFolder folder;
    perico::PlatformOptions options;
    options.dataDir = folder.path();
    options.echoLog = false;
    perico::Platform platform(options);
    perico::PlatformScope scope(platform);
    // Made once, before the loop, so the folder has to be worked out at each `archivo` call and
    // not when the voice is created.
    const VozIncorporada ce("Syllables", "ce");
    // Only the exact text "España" selects es-ES. An empty value, "Null" and the same word in
    // lower case all fall to es-419.
    for (const auto& [stored, variant] :
         std::vector<std::pair<std::string, std::string>>{{"", "es-419"},
                                                          {"España", "es-ES"},
                                                          {"Latinoamérica", "es-419"},
                                                          {"Null", "es-419"},
                                                          {"españa", "es-419"}}) {
        SCOPED_TRACE(stored);
        SaveOpenPlayerData::SetString("VozDePerico", stored);
        EXPECT_EQ(VozDePerico::carpeta(), variant);
        EXPECT_EQ(ce.archivo(), ce.archivo(variant));
        // Two steps up from the file is the variant's folder, as in es-ES, then the group's
        // folder, then ce.ogg.
        EXPECT_EQ(ce.archivo().parent_path().parent_path().filename(), variant);
        EXPECT_EQ(ce.archivo().filename(), "ce.ogg");
    }
}

// A browser fetches a newly chosen variant after the choice, from the platform the
// choice is asked of; until it is in, each voice is said in the variant that is there.
TEST(VozDePerico, AVoiceMissingFromTheChosenVariantIsSaidInTheOtherUntilItIsThere) {
    perico::test::TemporaryFolder folder;
    perico::test::TemporaryFolder assets;
    // Points the generated assets at an empty folder before the platform is made, so neither
    // variant has the voice at first.
    perico::test::RunEnvironment generated("PERICO_GENERATED_ASSETS", assets.path().string());
    perico::PlatformOptions options;
    options.dataDir = folder.path();
    options.echoLog = false;
    perico::Platform platform(options);
    perico::PlatformScope scope(platform);
    Asked asked;
    platform.setAssetPackages(std::make_unique<AskedPackages>(asked));
    const VozIncorporada ce("Syllables", "ce");

    SaveOpenPlayerData::SetString("VozDePerico", "España");
    // The chosen variant comes first and the other second, which is the order in which a voice is
    // looked for.
    EXPECT_EQ(VozDePerico::carpetas(), (std::vector<std::string>{"es-ES", "es-419"}));
    EXPECT_EQ(ce.archivo(), ce.archivo("es-ES")) << "in neither variant: the chosen one's, reported missing";
    // The variant that was not chosen is written first, so for a moment it is the only one there
    // and has to be used.
    write(ce.archivo("es-419"));
    EXPECT_EQ(ce.archivo(), ce.archivo("es-419")) << "the variant that is there speaks";
    write(ce.archivo("es-ES"));
    EXPECT_EQ(ce.archivo(), ce.archivo("es-ES")) << "the chosen one, once it is in";
    // The chosen variant is asked for although its file was just written: the request does not
    // depend on what is already there.
    VozDePerico::TraeLaElegida();

    SaveOpenPlayerData::SetString("VozDePerico", "Latinoamérica");
    EXPECT_EQ(VozDePerico::carpetas(), (std::vector<std::string>{"es-419", "es-ES"}));
    // Both files exist now, so the choice alone decides.
    EXPECT_EQ(ce.archivo(), ce.archivo("es-419"));
    VozDePerico::TraeLaElegida();
    // Exactly two requests, in the order of the calls. Looking up a missing voice above added
    // none.
    EXPECT_EQ(asked, (Asked{{"voces", "es-ES"}, {"voces", "es-419"}}));
}

TEST(SystemLocale, APlainLocaleIsLanguageAndRegion) {
    // The name is cut at the dot or the at sign. "C" and "POSIX" name no language and give an
    // empty text, and "C.UTF-8" does the same once its ending is gone.
    for (const auto& [given, plain] :
         std::vector<std::pair<std::string, std::string>>{{"es_ES.UTF-8", "es_ES"},
                                                          {"es_ES@euro", "es_ES"},
                                                          {"es_MX", "es_MX"},
                                                          {"C", ""},
                                                          {"POSIX", ""},
                                                          {"C.UTF-8", ""},
                                                          {"", ""}}) {
        EXPECT_EQ(perico::SystemLocale::plain(given), plain) << given;
    }
}
