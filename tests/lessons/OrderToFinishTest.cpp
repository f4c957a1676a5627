/*
 * Plays the Order test with a finger: ten cards are dragged onto their slots, then ten spoken
 * questions are answered by touching syllable buttons. Two questions get a wrong touch first, so
 * the mistakes can be followed from the shared counter into the stored progress. The stages depend
 * on each other: the parrot's face appears only after the tenth card, and each question needs the
 * earlier ones answered.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/Contenido/Leccion.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/lessons/LessonRun.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace perico;
using namespace perico::test;

namespace {

constexpr const char* scene = "LeccionMaMeMiMoMu";

std::string indexed(const char* name, std::size_t index) {
    return std::string(name) + " (" + std::to_string(index) + ")";
}

std::string textOf(SceneObject& object) {
    return object.getComponentInChildren<Text>(true)->text();
}

// A free slot that shows the card's syllable.
SceneObject* freeSlotFor(LessonRun& run, SceneObject& card) {
    for (std::size_t j = 0; j < 10; ++j) {
        SceneObject& slot = run.require(indexed("Casilla", j));
        // The text alone is not enough, since a slot with the same syllable may already be filled.
        // A filled slot has taken its card's colour, so white marks a free one: if two slots say
        // the same and the first is taken, the second is returned.
        if (textOf(slot) == textOf(card) && slot.getComponent<Image>()->color() == Color::white())
            return &slot;
    }
    return nullptr;
}

// Each card in turn, dragged from its centre straight onto a free slot of its syllable.
void placeEveryCard(LessonRun& run) {
    for (std::size_t k = 0; k < 10; ++k) {
        SCOPED_TRACE("card " + std::to_string(k));
        const std::string name = indexed("SilabaOrdenar", k);
        ASSERT_TRUE(run.runUntil(
            [&] {
                // find gives null until the card is active, so the scale is read only after that
                // check. Waiting for full size keeps the drag from starting on a card that is
                // still growing.
                SceneObject* card = run.find(name);
                return card && card->transform().localScale().x >= 1;
            },
            3));
        SceneObject& card = run.require(name);
        SceneObject* slot = freeSlotFor(run, card);
        ASSERT_NE(slot, nullptr);
        run.drag(card, *slot);
        EXPECT_NE(slot->getComponent<Image>()->color(), Color::white()) << "the slot takes the card's colour";
        EXPECT_EQ(ControlDeAprendizaje::mistakesCounter, 0) << "a clean path crosses no other slot";
    }
}

// A syllable button still on screen that does not say `asked`.
SceneObject& wrongButton(LessonRun& run, const std::string& asked) {
    // Answered buttons are gone and find skips them. At question 3, buttons 0 to 2 have left and
    // button 3 says the asked syllable, so the search ends at button 4 or later.
    for (std::size_t j = 0; j < 10; ++j)
        if (SceneObject* button = run.find(indexed("SilabaTocar", j)); button && textOf(*button) != asked)
            return *button;
    // A reference cannot stand for "none", so the throw ends the test as a failure.
    throw std::runtime_error("every button left says " + asked);
}

// Question k asks the syllable of button k, which is still there when the answers
// before were given on buttons 0 to k - 1.
void answerEveryQuestion(LessonRun& run, const std::set<std::size_t>& missedFirst) {
    const auto asked = LessonRun::lesson(scene).botonesTocar();
    for (std::size_t k = 0; k < 10; ++k) {
        SCOPED_TRACE("question " + std::to_string(k));
        const std::string right = indexed("SilabaTocar", k);
        ASSERT_TRUE(run.waitInteractable(right, 10)) << "the parrot has asked";
        // A wrong touch leaves the question open, so the right button is still tapped afterwards
        // and the order of the questions holds.
        if (missedFirst.count(k)) {
            run.tap(wrongButton(run, asked[k]));
            run.test.seconds(1.5); // the head shake; the buttons stay usable
        }
        run.tap(run.require(right));
        run.test.seconds(0.5);
        EXPECT_EQ(run.find(right), nullptr) << "the right button shrinks away";
    }
}

} // namespace

TEST(OrderToFinish, TwoWrongTouchesInTheTouchStageEndWithNinetySix) {
    LessonRun run;
    run.open(scene, InterruptorDECamaras::objetosOrdenar);
    placeEveryCard(run);
    ASSERT_TRUE(run.waitActive("Carita", 3)) << "the parrot face comes after the tenth card";

    answerEveryQuestion(run, {0, 3});
    // Read before the finish screen comes, because the counter is expected back at 0 once that
    // screen has taken it.
    EXPECT_EQ(ControlDeAprendizaje::mistakesCounter, 2);
    ASSERT_TRUE(run.waitActive("ScreenFinishOrdenar", 3));
    run.test.frames(1);

    EXPECT_EQ(SaveOpenPlayerData::GetInt("ProgressMaMeMiMoMuOrder"), 96);
    EXPECT_EQ(SaveOpenPlayerData::GetDecryptedString("SavedCoins", "0"), "2");
    EXPECT_EQ(ControlDeAprendizaje::mistakesCounter, 0) << "the finish screen takes the mistakes";
    EXPECT_EQ(run.find("Carita"), nullptr);
    EXPECT_EQ(run.find("BotonAjustes"), nullptr);
    EXPECT_EQ(run.errors(), 0);
}
