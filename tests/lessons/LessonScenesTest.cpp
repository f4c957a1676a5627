#include "Scenes/SceneCatalog.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/lessons/LessonRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace perico;
using namespace perico::test;

namespace {

std::string textOf(SceneObject& object) { return object.getComponentInChildren<Text>(true)->text(); }

// What each test shows after its first seconds.
void listenShowsItsFirstCard(LessonRun& run, const Leccion& lesson) {
    SceneObject* first = run.find("SilabaEscuchar (0)");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textOf(*first), lesson.escuchar()[0]);
    EXPECT_EQ(run.find("SilabaEscuchar (1)"), nullptr) << "the second card waits for the first";
}

void orderShowsItsFirstCardAndTenFreeSlots(LessonRun& run, const Leccion& lesson) {
    SceneObject* first = run.find("SilabaOrdenar (0)");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textOf(*first), lesson.tarjetasOrdenar()[0]);
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 1) << "grown in";
    EXPECT_EQ(run.find("SilabaOrdenar (1)"), nullptr);
    for (std::size_t j = 0; j < lesson.casillasOrdenar().size(); ++j) {
        SceneObject* slot = run.find("Casilla (" + std::to_string(j) + ")");
        ASSERT_NE(slot, nullptr) << j;
        EXPECT_EQ(textOf(*slot), lesson.casillasOrdenar()[j]);
        EXPECT_EQ(slot->getComponent<Image>()->color(), Color::white()) << "slot " << j << " is free";
    }
    EXPECT_EQ(run.find("Carita"), nullptr) << "the touch stage waits for the ten cards";
}

void writeSaysItIsComing(LessonRun& run, const Leccion&) { EXPECT_NE(run.find("MuyPronto"), nullptr); }

struct GroupCase {
    std::string_view stored;
    const char* finishScreen;
    std::function<void(LessonRun&, const Leccion&)> shows;
};

const GroupCase groupCases[] = {
    {InterruptorDECamaras::objetosEscuchar, "ScreenFinishEscuchar", listenShowsItsFirstCard},
    {InterruptorDECamaras::objetosOrdenar, "ScreenFinishOrdenar", orderShowsItsFirstCardAndTenFreeSlots},
    {InterruptorDECamaras::objetosEscribir, "ScreenFinishEscribir", writeSaysItIsComing},
};

// Past the parrot's first question and the first Listen card, before the second.
constexpr double firstSeconds = 6;

} // namespace

TEST(LessonScenes, EveryLessonKeepsTheChosenTestAndRunsItWithoutAnError) {
    for (const Planeta& planet : SceneCatalog::course().planetas()) {
        for (const Leccion& lesson : planet.lecciones()) {
            for (const GroupCase& c : groupCases) {
                SCOPED_TRACE(lesson.escena() + " with " + std::string(c.stored));
                LessonRun run;
                run.open(lesson.escena(), c.stored);
                run.test.seconds(firstSeconds);

                EXPECT_EQ(run.errors(), 0);
                for (const GroupCase& other : groupCases) {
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
