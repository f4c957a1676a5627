#include "Scripts/Ajustes/VozDePerico.h"
#include "Scripts/Contenido/VozIncorporada.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Platform.h"
#include "platform/services/SystemLocale.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* locale;
    const char* stored;
};

} // namespace

// The first start speaks the system's Spanish: Spain's for es_ES only.
TEST(VozDePerico, TheFirstStartPicksTheVariantOfTheSystemsLocaleAndLaterStartsKeepIt) {
    const std::vector<Case> cases = {{"es_ES", "España"},      {"es_MX", "Latinoamérica"}, {"es_AR", "Latinoamérica"},
                                     {"es", "Latinoamérica"},  {"en_GB", "Latinoamérica"}, {"", "Latinoamérica"}};
    for (const auto& [locale, stored] : cases) {
        SCOPED_TRACE(locale);
        perico::test::TemporaryFolder folder;
        perico::PlatformOptions options;
        options.dataDir = folder.path();
        options.echoLog = false;
        options.locale = locale;
        perico::Platform platform(options);
        perico::PlatformScope scope(platform);
        VozDePerico::GuardaSegunElIdiomaSiFalta();
        EXPECT_EQ(SaveOpenPlayerData::GetString("VozDePerico", ""), stored);
        SaveOpenPlayerData::SetString("VozDePerico", std::string(stored) == "España" ? "Latinoamérica" : "España");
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
    const VozIncorporada ce("Syllables", "ce");
    for (const auto& [stored, variant] : std::vector<std::pair<std::string, std::string>>{
             {"", "es-419"}, {"España", "es-ES"}, {"Latinoamérica", "es-419"}, {"Null", "es-419"}, {"españa", "es-419"}}) {
        SCOPED_TRACE(stored);
        SaveOpenPlayerData::SetString("VozDePerico", stored);
        EXPECT_EQ(VozDePerico::carpeta(), variant);
        EXPECT_EQ(ce.archivo(), ce.archivo(variant));
        EXPECT_EQ(ce.archivo().parent_path().parent_path().filename(), variant);
        EXPECT_EQ(ce.archivo().filename(), "ce.ogg");
    }
}

TEST(SystemLocale, APlainLocaleIsLanguageAndRegion) {
    for (const auto& [given, plain] : std::vector<std::pair<std::string, std::string>>{
             {"es_ES.UTF-8", "es_ES"}, {"es_ES@euro", "es_ES"}, {"es_MX", "es_MX"}, {"C", ""}, {"POSIX", ""},
             {"C.UTF-8", ""}, {"", ""}}) {
        EXPECT_EQ(perico::SystemLocale::plain(given), plain) << given;
    }
}
