/*
 * Opens every lesson of the course with each of the three test groups and checks what is on show a
 * few seconds in, then checks on a wide screen that cards, slots and buttons fit. A table ties
 * each stored group to its finish screen and to the function that checks its opening state against
 * the lesson's content. Each combination gets its own LessonRun, so nothing carries over.
 */
#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scenes/Leccion/WriteGroup.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/lessons/LessonRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace perico;
using namespace perico::test;

namespace {

// The object must have a Text on itself or below it, as the result is used without a check.
std::string textOf(SceneObject& object) {
    return object.getComponentInChildren<Text>(true)->text();
}

// What each test shows after its first seconds.
void listenShowsItsFirstCard(LessonRun& run, const Leccion& lesson) {
    SceneObject* first = run.find("SilabaEscuchar (0)");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textOf(*first), lesson.escuchar()[0]);
    EXPECT_EQ(run.find("SilabaEscuchar (1)"), nullptr) << "the second card waits for the first";
}

// An ASSERT in a helper like this one leaves only the helper; the calling test goes on to its next
// lesson or group. It also requires the helper to return void.
void orderShowsItsFirstCardAndTenFreeSlots(LessonRun& run, const Leccion& lesson) {
    SceneObject* first = run.find("SilabaOrdenar (0)");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textOf(*first), lesson.tarjetasOrdenar()[0]);
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 1) << "grown in";
    EXPECT_EQ(run.find("SilabaOrdenar (1)"), nullptr);
    // Slots are numbered from 0, matching the index in the lesson's list, and a white image is
    // what marks a slot as free.
    for (std::size_t j = 0; j < lesson.casillasOrdenar().size(); ++j) {
        SceneObject* slot = run.find("Casilla (" + std::to_string(j) + ")");
        ASSERT_NE(slot, nullptr) << j;
        EXPECT_EQ(textOf(*slot), lesson.casillasOrdenar()[j]);
        EXPECT_EQ(slot->getComponent<Image>()->color(), Color::white()) << "slot " << j << " is free";
    }
    EXPECT_EQ(run.find("Carita"), nullptr) << "the touch stage waits for the ten cards";
}

// The first tile has grown in over free word slots; the sentences wait out of view.
void writeShowsItsFirstTileAndFreeSlots(LessonRun& run, const Leccion& lesson) {
    // Without stages there is no first tile or slot to look for, so the absence of the whole stage
    // is the check.
    if (!WriteGroup::hasStages(lesson)) {
        EXPECT_EQ(run.find("FormarPalabras"), nullptr) << "a lesson without words has no stages";
        return;
    }
    SceneObject* first = run.find("ImageSilabaArrastrarFormarPalabra (1)");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textOf(*first), lesson.palabras()[0].silabas()[0].texto());
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 1) << "grown in";
    EXPECT_EQ(run.find("ImageSilabaArrastrarFormarPalabra (2)"), nullptr);
    // Slots are numbered from 1 and run on across words: with words of two and three syllables,
    // the first takes slots 1 and 2, the second 3 to 5. The lookup advances k, so the messages use
    // k - 1 to name the slot just examined.
    std::size_t k = 1;
    for (const PalabraConSilabas& word : lesson.palabras())
        for (const SilabaConVoz& syllable : word.silabas()) {
            SceneObject* slot = run.find("CasillaFormarPalabra (" + std::to_string(k++) + ")");
            ASSERT_NE(slot, nullptr) << k - 1;
            EXPECT_EQ(textOf(*slot), syllable.texto());
            EXPECT_EQ(slot->getComponent<Image>()->color(), Color::white()) << "slot " << k - 1 << " is free";
        }
    EXPECT_EQ(run.find("FormarOracionUno"), nullptr) << "the sentences wait for the words";
    EXPECT_EQ(run.find("FormarOracionDos"), nullptr);
}

// The stored text does double duty: it is the value saved before opening and the name of the
// group's object in the scene.
struct GroupCase {
    std::string_view stored;
    const char* finishScreen;
    std::function<void(LessonRun&, const Leccion&)> shows;
};

const GroupCase groupCases[] = {
    {InterruptorDECamaras::objetosEscuchar, "ScreenFinishEscuchar", listenShowsItsFirstCard},
    {InterruptorDECamaras::objetosOrdenar, "ScreenFinishOrdenar", orderShowsItsFirstCardAndTenFreeSlots},
    {InterruptorDECamaras::objetosEscribir, "ScreenFinishEscribir", writeShowsItsFirstTileAndFreeSlots},
};

// Past the parrot's first question and the first Listen card, before the second.
constexpr double firstSeconds = 6;

} // namespace

TEST(LessonScenes, EveryLessonKeepsTheChosenTestAndRunsItWithoutAnError) {
    for (const Planeta& planet : SceneCatalog::course().planetas()) {
        for (const Leccion& lesson : planet.lecciones()) {
            for (const GroupCase& c : groupCases) {
                SCOPED_TRACE(lesson.escena() + " with " + std::string(c.stored));
                // Built before the help keys are written, because its constructor resets shared
                // state; the keys in turn must be in place before open() loads the scene.
                LessonRun run;
                // The first lesson's help speaks first and starts the test later: the help flow checks that.
                for (const std::string& help : {SceneTutorials::claveEscuchar, SceneTutorials::claveOrdenar,
                                                SceneTutorials::claveEscribir})
                    SaveOpenPlayerData::SetInt(help, 9);
                run.open(lesson.escena(), c.stored);
                run.test.seconds(firstSeconds);

                EXPECT_EQ(run.errors(), 0);
                // The count includes inactive objects, so a zero shows that the groups not chosen
                // are gone from the scene and not merely hidden.
                for (const GroupCase& other : groupCases) {
                    // Compares addresses, which works because both loops bind references to
                    // entries of the same array; a copy in either loop would never match.
                    const bool chosen = &other == &c;
                    EXPECT_EQ(run.count(other.stored), chosen ? 1u : 0u) << other.stored;
                    EXPECT_EQ(run.count(other.finishScreen), chosen ? 1u : 0u) << other.finishScreen;
                }
                EXPECT_NE(run.find(c.stored), nullptr) << "the chosen test is on";
                EXPECT_EQ(run.find(c.finishScreen), nullptr) << "its finish screen waits for its end";
                EXPECT_NE(run.find("ButtonAtras"), nullptr);
                EXPECT_NE(run.find("BotonAjustes"), nullptr);
                c.shows(run, lesson);
            }
        }
    }
}

namespace {

// Corner 0 holds the smallest coordinates and corner 2 the largest, so these two settle it.
// Touching the edge counts as inside: on a width of 2400, a right side at 2400 passes and one at
// 2401 fails.
bool onScreen(LessonRun& run, SceneObject& object) {
    const Vec2 screen = run.test.engine().screenSize();
    Vec2 corners[4];
    object.rect().worldCorners(corners);
    return corners[0].x >= 0 && corners[0].y >= 0 && corners[2].x <= screen.x && corners[2].y <= screen.y;
}

// With a count of 1 the name is used as it stands; otherwise indices are added from 0, so
// "Casilla" with 10 checks "Casilla (0)" to "Casilla (9)". Each object must also be the single
// active one of its name.
void expectOnScreen(LessonRun& run, const std::string& name, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::string object = count == 1 ? name : name + " (" + std::to_string(i) + ")";
        SceneObject* found = run.find(object);
        ASSERT_NE(found, nullptr) << object;
        EXPECT_TRUE(onScreen(run, *found)) << object;
    }
}

} // namespace

// Most phones are wider than 16:9; the interface keeps its width and loses height.
TEST(LessonScenes, OnATwentyByNineScreenEveryCardSlotAndButtonIsOnScreen) {
    {
        // The braces end this run, and with it the reset in its destructor, before the next one is
        // built.
        LessonRun run;
        // Set before the scene opens, so that it is laid out at this size from the start. 2400 by
        // 1080 is about 2.22 to 1, against 1.78 for 16:9.
        run.test.engine().setScreenSize({2400, 1080});
        run.open("LeccionMaMeMiMoMu", InterruptorDECamaras::objetosOrdenar);
        run.test.seconds(1);
        expectOnScreen(run, "Casilla", 10);
        expectOnScreen(run, "SilabaOrdenar (0)", 1);
    }
    {
        LessonRun run;
        run.test.engine().setScreenSize({2400, 1080});
        run.open("LeccionMaMeMiMoMu", InterruptorDECamaras::objetosEscribir);
        run.test.seconds(1);
        // These slots count from 1, so each full name is passed singly instead of letting
        // expectOnScreen number them from 0.
        for (std::size_t k = 1; k <= 4; ++k)
            expectOnScreen(run, "CasillaFormarPalabra (" + std::to_string(k) + ")", 1);
        expectOnScreen(run, "ImageSilabaArrastrarFormarPalabra (1)", 1);
        expectOnScreen(run, "InstruccionFormarPalabras", 1);
    }
    LessonRun run;
    run.test.engine().setScreenSize({2400, 1080});
    run.open("LeccionMaMeMiMoMu", InterruptorDECamaras::objetosEscuchar);
    // The Listen test is left to run with no touch until its finish screen comes on. The wait ends
    // as soon as that happens, so 45 seconds is a ceiling and not a fixed delay.
    ASSERT_TRUE(run.waitActive("ScreenFinishEscuchar", 45));
    run.test.seconds(1);
    // The ten cards must still be active alongside the finish screen, as the lookup ignores
    // inactive objects.
    expectOnScreen(run, "SilabaEscuchar", 10);
    expectOnScreen(run, "RepiteDespuesDeMi", 1);
    expectOnScreen(run, "TarjetaFinal", 1);
    expectOnScreen(run, "Perico", 1);
}
