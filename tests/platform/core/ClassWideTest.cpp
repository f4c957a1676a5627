/*
 * Checks static fields that read and write like their plain value and return to their first value
 * in one call to ClassWideField::resetAll. The reset works through a list of living fields, so a
 * field that is destroyed has to leave that list first.
 */
#include "platform/core/ClassWide.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace perico {
namespace {

struct Shared {
    static inline ClassWide<int> contador{3};
    static inline ClassWide<std::string> estado{"Null"};
    static inline ClassWide<std::set<std::string>> dichas;
    static inline ClassWide<const int*> activo{nullptr};
};

TEST(ClassWide, ReadsAndWritesAsItsValueAndResetAllPutsEachBackToItsFirstValue) {
    static const int somewhere = 7;
    Shared::contador += 2;
    Shared::contador++;
    Shared::estado = "Pausa";
    Shared::dichas.insert("¡A jugar!");
    Shared::activo = &somewhere;
    EXPECT_EQ(Shared::contador, 6);
    EXPECT_EQ(Shared::estado, "Pausa");
    EXPECT_EQ(*Shared::activo, 7);

    ClassWideField::resetAll();

    EXPECT_EQ(Shared::contador, 3);
    EXPECT_EQ(Shared::estado, "Null");
    EXPECT_TRUE(Shared::dichas.empty());
    EXPECT_EQ(Shared::activo, nullptr);
}

TEST(ClassWide, AFieldThatIsGoneLeavesTheList) {
    // The text is meant to outgrow the string's internal buffer, so it sits on the heap, where a
    // sanitizer notices a late write.
    auto shortLived =
        std::make_unique<ClassWide<std::string>>("un primer valor más largo que el búfer corto");
    shortLived->append(" y algo más");
    shortLived.reset();
    ClassWideField::resetAll(); // would write into freed memory if it were still listed
    EXPECT_EQ(Shared::estado, "Null");
}

} // namespace
} // namespace perico
