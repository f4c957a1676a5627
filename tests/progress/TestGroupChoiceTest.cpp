/*
 * Checks how a lesson scene settles on one of its three test groups from a stored choice when it
 * starts. LessonScene builds the groups, their finish screens and the InterruptorDECamaras that
 * refers to them; a recognised choice activates its group and removes the other two with their
 * screens, while another value leaves all six in place. The choice has to be stored before the
 * scene starts, and the start also clears the shared mistake counter.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TestEngine.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace perico;

namespace {

// The six objects of a lesson scene, all inactive as the designer leaves them.
struct LessonScene {
    std::array<Ref<SceneObject>, 3> groups;  // Listen, Order, Write
    std::array<Ref<SceneObject>, 3> screens; // their finish screens

    void build(Scene& scene, bool withOrderGroup = true) {
        const char* groupNames[] = {"ObjetosConoce", "ObjetosAprende", "ObjetosEscribe"};
        const char* screenNames[] = {"ScreenFinishEscuchar", "ScreenFinishOrdenar", "ScreenFinishEscribir"};
        for (int i = 0; i < 3; ++i) {
            // When the order group is left out, groups[1] stays an empty Ref and is handed on as
            // such; its finish screen is still made.
            if (i != 1 || withOrderGroup) groups[i] = inactive(scene, groupNames[i]);
            screens[i] = inactive(scene, screenNames[i]);
        }
        auto& interruptor = scene.createObject("InterruptorDECamaras").addComponent<InterruptorDECamaras>();
        interruptor.ObjetosConoce = groups[0];
        interruptor.ObjetosAprende = groups[1];
        interruptor.ObjetosEscribe = groups[2];
        interruptor.screenFinishEscuchar = screens[0];
        interruptor.screenFinishOrdenar = screens[1];
        interruptor.screenFinishEscribir = screens[2];
    }

    static SceneObject& inactive(Scene& scene, const char* name) {
        SceneObject& object = scene.createObject(name);
        object.setActive(false);
        return object;
    }
};

// An empty optional leaves the key absent, which is a different case from storing an empty string.
void storeChoice(const std::optional<std::string>& choice) {
    if (choice) SaveOpenPlayerData::SetString("ObjetosPruebasAprenderLeer", *choice);
}

struct ChoiceCase {
    std::optional<std::string> stored; // nothing stored when empty
    int kept;                          // 0 Listen, 1 Order, 2 Write; -1 none chosen
};

} // namespace

TEST(TestGroupChoice, TheStoredGroupStaysActiveAndTheOtherTwoGoWithTheirFinishScreens) {
    for (const ChoiceCase& c : {ChoiceCase{"objetosEscuchar", 0}, ChoiceCase{"objetosOrdenar", 1},
                                ChoiceCase{"objetosEscribir", 2}}) {
        SCOPED_TRACE(*c.stored);
        test::TestEngine test;
        storeChoice(c.stored);
        LessonScene lesson;
        test.start("Leccion", [&](Scene& scene) { lesson.build(scene); });
        // The chosen group is active as soon as start returns; the removals are checked after a
        // frame has run.
        EXPECT_TRUE(lesson.groups[c.kept]->activeSelf());
        test.frames(1);
        for (int i = 0; i < 3; ++i) {
            // A Ref turns false once its object is gone, so this checks removal and not just
            // hiding.
            EXPECT_EQ(static_cast<bool>(lesson.groups[i]), i == c.kept) << "group " << i;
            EXPECT_EQ(static_cast<bool>(lesson.screens[i]), i == c.kept) << "screen " << i;
        }
        // The kept finish screen waits, inactive, for the end of its test.
        EXPECT_FALSE(lesson.screens[c.kept]->activeSelf());
        EXPECT_EQ(test::loggedErrors(test.platform().log()), 0);
    }
}

TEST(TestGroupChoice, MistakesOfATestLeftMidwayAreForgottenWhenTheNextGroupOpens) {
    test::TestEngine test;
    storeChoice("objetosEscribir");
    // The counter is static and so outlives a scene. Starting this one must set it back to 0
    // before the test runs any frame.
    ControlDeAprendizaje::mistakesCounter = 2; // two wrong drops, then back
    LessonScene lesson;
    test.start("Leccion", [&](Scene& scene) { lesson.build(scene); });
    EXPECT_EQ(ControlDeAprendizaje::mistakesCounter, 0);
}

// The match is exact: a letter in the wrong case, a trailing space or a shortened word selects
// nothing, just like an absent or empty value. The finish screens stay too.
TEST(TestGroupChoice, AnyOtherValueLeavesEveryGroupInPlaceAndActivatesNone) {
    for (const ChoiceCase& c :
         {ChoiceCase{std::nullopt, -1}, ChoiceCase{"", -1}, ChoiceCase{"objetosescuchar", -1},
          ChoiceCase{"objetosOrdenar ", -1}, ChoiceCase{"Escuchar", -1}}) {
        SCOPED_TRACE(c.stored.value_or("(absent)"));
        test::TestEngine test;
        storeChoice(c.stored);
        LessonScene lesson;
        test.start("Leccion", [&](Scene& scene) { lesson.build(scene); });
        test.frames(1);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(lesson.groups[i]);
            ASSERT_TRUE(lesson.screens[i]);
            EXPECT_FALSE(lesson.groups[i]->activeSelf());
        }
    }
}

// With objetosOrdenar the chosen group itself is missing: nothing can be activated, but the other
// two groups still go and the order screen stays. With objetosEscuchar the missing group is one to
// be removed, and the rest proceeds without an error.
TEST(TestGroupChoice, AGroupMissingFromTheSceneIsSkipped) {
    struct Case {
        std::string stored;
        int kept;
    };
    for (const Case& c : {Case{"objetosOrdenar", 1}, Case{"objetosEscuchar", 0}}) {
        SCOPED_TRACE(c.stored);
        test::TestEngine test;
        SaveOpenPlayerData::SetString("ObjetosPruebasAprenderLeer", c.stored);
        LessonScene lesson;
        test.start("Leccion", [&](Scene& scene) { lesson.build(scene, /*withOrderGroup=*/false); });
        test.frames(2);
        EXPECT_FALSE(lesson.groups[1]);
        EXPECT_EQ(static_cast<bool>(lesson.groups[0]), c.kept == 0);
        EXPECT_FALSE(lesson.groups[2]);
        EXPECT_TRUE(lesson.screens[c.kept]);
        if (c.kept == 0) {
            EXPECT_TRUE(lesson.groups[0]->activeSelf());
        }
        EXPECT_EQ(test::loggedErrors(test.platform().log()), 0);
    }
}
