/*
 * Lets the Listen test play by itself from opening to finish screen, with no touch, then checks
 * what was stored and what is left on screen. The wait also counts the frames in which the
 * parrot's speaking flag is set, which shows that it talked on the way. The stored values are read
 * one frame after the finish screen appears.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/animation/AnimationController.h"
#include "tests/lessons/LessonRun.h"

#include <gtest/gtest.h>

#include <string>

using namespace perico;
using namespace perico::test;

TEST(ListenToFinish, TheMLessonPlayedToItsFinishScreenStoresAHundredAndOneCoin) {
    LessonRun run;
    run.open("LeccionMaMeMiMoMu", InterruptorDECamaras::objetosEscuchar);
    // Held by reference for the whole run, so the parrot has to outlive the test it speaks in.
    AnimationController& parrot = *run.require("Perico").getComponent<AnimationController>();
    int framesSpeaking = 0;
    // The whole test takes about 26 s with the built-in voices.
    const bool finished = run.runUntil(
        [&] {
            // The flag adds 1 for a speaking frame and 0 for a quiet one. It is counted inside the
            // condition because runUntil runs the frames itself.
            framesSpeaking += parrot.getBool("AnimSpeak");
            return run.find("ScreenFinishEscuchar") != nullptr;
        },
        45);
    ASSERT_TRUE(finished);
    run.test.frames(1);

    EXPECT_EQ(SaveOpenPlayerData::GetInt("ProgressMaMeMiMoMuListen"), 100);
    // The fallback "0" differs from the expected value, so a coin that was never stored fails
    // here.
    EXPECT_EQ(SaveOpenPlayerData::GetDecryptedString("SavedCoins", "0"), "1");
    for (int i = 0; i < 10; ++i) {
        SceneObject* card = run.find("SilabaEscuchar (" + std::to_string(i) + ")");
        ASSERT_NE(card, nullptr) << "card " << i << " stays on screen";
        EXPECT_GT(card->transform().localScale().x, 0.99f) << i;
    }
    EXPECT_EQ(run.find("BotonAjustes"), nullptr) << "the settings button goes when the test ends";
    EXPECT_NE(run.find("ScreenFinishEscuchar/TarjetaFinal/ButtonContinuar"), nullptr);
    // Twice the question and a third of each of ten syllables: well over a second of talk.
    EXPECT_GT(framesSpeaking, 120);
    EXPECT_FALSE(parrot.getBool("AnimSpeak")) << "quiet at the end";
    EXPECT_EQ(run.errors(), 0);
}
