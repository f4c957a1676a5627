/*
 * Checks which clip, if any, answers a given score. Each case builds a new scene with a checker
 * and a speaker that has two clips of a tenth of a second, writes the score straight into the
 * checker without any drawing, asks for the comment and looks at the speaker's player.
 */
#include "Scripts/Abecedario/DrawPathChecker.h"
#include "Scripts/Abecedario/VozDelResultado.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

// "¡Listo!" is answered by the parrot: a cheer for the letter traced whole (as the
// completion screen rounds it), a gentle word before any tracing, nothing between.
TEST(ResultVoice, CheersAWholeLetterAndAnswersAnEmptyBoardGently) {
    struct Case {
        float share;
        const char* said;
    };
    // The edge lies at 99.5%: 0.994 rounds to 99 and stays silent, 0.995 rounds to 100 and is
    // cheered.
    for (const Case& c : std::vector<Case>{
             {0, "sin trazo"}, {0.5f, ""}, {0.994f, ""}, {0.995f, "felicita"}, {1, "felicita"}}) {
        SCOPED_TRACE(c.share);
        test::TestEngine test;
        Ref<VozDelResultado> voice;
        Ref<DrawPathChecker> checker;
        test.start("Letras", [&](Scene& scene) {
            checker = scene.createObject("Verificador").addComponent<DrawPathChecker>();
            SceneObject& speaker = scene.createObject("Voz");
            speaker.addComponent<AudioPlayer>();
            voice = speaker.addComponent<VozDelResultado>();
            voice->drawVerifier = checker;
            voice->vozFelicita =
                std::make_shared<AudioClip>("felicita", 1, 22050, std::vector<float>(2205, 0.1f));
            voice->vozSinTrazo =
                std::make_shared<AudioClip>("sin trazo", 1, 22050, std::vector<float>(2205, 0.1f));
        });
        test.frames(1);
        checker->percentage = c.share;
        voice->ComentaResultado();
        AudioPlayer* player = voice->sceneObject().getComponent<AudioPlayer>();
        // No frame runs after the call, so a clip that was started is still playing here; the
        // empty name stands for silence.
        EXPECT_EQ(player->isPlaying() ? player->clip()->name() : "", c.said);
    }
}
