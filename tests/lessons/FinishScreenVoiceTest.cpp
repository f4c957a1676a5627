/*
 * Checks the voice of the three finish screens by opening a lesson with each test group, switching
 * its finish screen on by hand and listening. The lesson is never played to its end: activating
 * the screen is what starts the cheer and then the phrase. Timing carries the test, as silence is
 * checked shortly after activation and speech is awaited afterwards.
 */
#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/sound/AudioPlayer.h"
#include "tests/lessons/LessonRun.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

using namespace perico;
using namespace perico::test;

namespace {

// A lesson without a first-use tutorial, whose help would say its own words here.
std::string aLessonWithoutHelp() {
    // Takes the first match in course order. Lessons without sentences are skipped as well as the
    // one with the tutorial.
    for (const auto& planet : SceneCatalog::course().planetas())
        for (const auto& lesson : planet.lecciones())
            if (lesson.escena() != SceneTutorials::firstLessonScene && !lesson.oraciones().empty())
                return lesson.escena();
    throw std::runtime_error("no lesson to finish");
}

} // namespace

// Each finish screen cheers, then the parrot says "¡Muy bien!" once, talking while it does.
TEST(FinishScreenVoice, EachFinishScreenSaysMuyBienAfterItsCheer) {
    struct Case {
        std::string_view group;
        const char* screen;
    };
    for (const Case& c : {Case{InterruptorDECamaras::objetosEscuchar, "ScreenFinishEscuchar"},
                          Case{InterruptorDECamaras::objetosOrdenar, "ScreenFinishOrdenar"},
                          Case{InterruptorDECamaras::objetosEscribir, "ScreenFinishEscribir"}}) {
        SCOPED_TRACE(c.screen);
        // A new run for each screen, so class-wide state left by one case is reset before the
        // next.
        LessonRun run;
        run.open(aLessonWithoutHelp(), c.group);
        run.test.frames(2);
        // The search includes inactive objects, because the finish screen is still off while the
        // test is under way.
        const auto screens = run.test.engine().findAll(c.screen, true);
        ASSERT_EQ(screens.size(), 1u);
        auto* instruction = screens[0]->getComponentInChildren<InstruccionHablada>(true);
        ASSERT_NE(instruction, nullptr);
        AudioPlayer& voice = *instruction->sceneObject().getComponent<AudioPlayer>();
        screens[0]->setActive(true);
        run.test.seconds(0.3);
        EXPECT_FALSE(voice.isPlaying()) << "the cheer sounds first";
        // After the cheer, and after the test screen's own instruction if it is still speaking.
        ASSERT_TRUE(run.runUntil([&] { return voice.isPlaying(); }, 5));
        // Read while the voice is still playing, since runUntil returns at the first frame that
        // satisfies it.
        EXPECT_EQ(voice.clip()->name(), OtrosSonidos::muyBien);
        auto& parrot =
            *run.require(std::string(c.screen) + "/PericoFelicita").getComponent<AnimationController>();
        EXPECT_TRUE(parrot.getBool("AnimSpeak"));
        EXPECT_EQ(run.errors(), 0);
    }
}
