#include "platform/files/AtomicFile.h"
#include "tests/support/TestPlatform.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace perico;

TEST(PreferenceStore, KeepsValuesAcrossReopen) {
    test::TestPlatform fixture;
    fixture.platform().preferences().setString("name", "Perico");
    PreferenceStore reopened(fixture.platform().preferences().file(), fixture.platform().log());
    EXPECT_EQ(reopened.getString("name"), "Perico");
    reopened.deleteKey("name");
    PreferenceStore again(fixture.platform().preferences().file(), fixture.platform().log());
    EXPECT_FALSE(again.hasKey("name"));
}

TEST(PreferenceStore, DamagedFileReadsAsEmptyAndIsLogged) {
    test::TestPlatform fixture;
    std::filesystem::path file = fixture.dataDir() / "damaged.json";
    std::ofstream(file) << "{\"values\": {\"a\": ";
    PreferenceStore store(file, fixture.platform().log());
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_TRUE(fixture.platform().log().contains("damaged"));
    store.setString("a", "1");
    EXPECT_EQ(PreferenceStore(file, fixture.platform().log()).getString("a"), "1");
}

TEST(Random, WholeNumbersExcludeTheTopFractionsReachBothEnds) {
    Random random(7);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 5000; ++i) {
        int n = random.range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        float f = random.range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        sawMin |= n == 0;
        sawTop |= n == 2;
    }
    EXPECT_TRUE(sawMin && sawTop);
    EXPECT_EQ(random.range(5, 5), 5);
}

TEST(Device, IdentityOverrideSplitsAtTheLastUnderscore) {
    Device device("My_Phone_SM-A52");
    EXPECT_EQ(device.name(), "My_Phone");
    EXPECT_EQ(device.model(), "SM-A52");
    EXPECT_EQ(device.identity(), "My_Phone_SM-A52");
    Device machine;
    EXPECT_EQ(machine.identity(), Device().identity());
}
