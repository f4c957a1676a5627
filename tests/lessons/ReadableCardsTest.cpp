#include "Scenes/Common/InterfaceKit.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "tests/lessons/LessonRun.h"
#include "tests/support/Contrast.h"

#include <gtest/gtest.h>

#include <string>

using namespace perico;
using namespace perico::test;

// The touch stage's syllables are white letters on coloured cards: large text,
// so at least 3:1 on every card's colour.
TEST(ReadableCards, EveryTouchStageSyllableReadsOnItsCard) {
    LessonRun run;
    run.open("LeccionMaMeMiMoMu", InterruptorDECamaras::objetosOrdenar);
    run.test.frames(1);
    for (int k = 0; k < 10; ++k) {
        const std::string name = "SilabaTocar (" + std::to_string(k) + ")";
        SCOPED_TRACE(name);
        const auto buttons = run.test.engine().findAll(name, true);
        ASSERT_EQ(buttons.size(), 1u);
        const Text* letters = buttons[0]->getComponentInChildren<Text>(true);
        const auto images = buttons[0]->getComponentsInChildren<Image>(true);
        ASSERT_TRUE(letters && !images.empty());
        EXPECT_GE(letters->fontSize(), 24) << "large text";
        // The face is the card's picture, tinted.
        EXPECT_GE(contrast(letters->color(), images.back()->color()), 3.0);
    }
}

// The tables print their numbers white on these colours and their products in
// these colours on white, all of it large.
TEST(ReadableCards, EveryLivelyColourReadsAgainstWhiteBothWays) {
    for (std::size_t k = 0; k < kit::colors::lively.size(); ++k)
        EXPECT_GE(contrast(kit::colors::lively[k], kit::colors::paper), 3.0) << "colour " << k;
}

// The Order cards take random dark colours; whatever is drawn, each stands out at
// least 3:1 from the default background behind it.
TEST(ReadableCards, EveryOrderCardStandsOutFromTheBackgroundWhateverItsDraw) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        LessonRun run;
        run.test.platform().random().seed(seed);
        run.open("LeccionMaMeMiMoMu", InterruptorDECamaras::objetosOrdenar);
        run.test.frames(1);
        const Camera* camera = Camera::current(run.test.engine());
        ASSERT_NE(camera, nullptr);
        for (int k = 0; k < 10; ++k) {
            const auto cards = run.test.engine().findAll("SilabaOrdenar (" + std::to_string(k) + ")", true);
            ASSERT_EQ(cards.size(), 1u);
            const Color face = cards[0]->getComponent<Image>()->color();
            EXPECT_GE(contrast(face, camera->backgroundColor()), 3.0) << "card " << k;
        }
    }
}
