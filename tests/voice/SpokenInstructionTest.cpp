/*
 * Checks when a spoken instruction may be heard and when it must keep quiet. A shared builder
 * makes a line with the instruction's speaker under it and a parrot figure, starts the scene with
 * the line hidden and then shows it, so that delays run from a known moment. The tests then move
 * time in steps that fall just before and after each expected change, reading the speaker's player
 * and the parrot's AnimSpeak flag. Help steps, parents' recordings and the child's own actions are
 * brought in as rivals for the same turn to speak.
 */
#include "Scenes/Common/PericoFigure.h"
#include "Scripts/AyudaUsarAppUsuario/VozDelPasoDeAyuda.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/TurnoDeVoz.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/animation/AnimationController.h"
#include "platform/audio/WavFile.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace perico;

namespace {

// Seconds. The parents' recording below lasts 0.4 s instead, so a clip's length tells which voice
// was chosen.
constexpr float builtInLength = 1.0f;

// The sample count is rounded, not cut, so a float error cannot drop a sample: 0.4 s at 44100 Hz
// gives 17640.
std::shared_ptr<const AudioClip> clipOf(const std::string& name, float seconds, int rate = 22050) {
    const auto samples = static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate)));
    return std::make_shared<const AudioClip>(name, 1, rate, std::vector<float>(samples, 0.1f));
}

// Plain pointers into the scene of the TestEngine handed to build, so a Stage must not be used
// after that engine is gone.
struct Stage {
    SceneObject* line = nullptr;
    InstruccionHablada* instruction = nullptr;
    AnimationController* parrot = nullptr;

    AudioPlayer& player() const { return *instruction->sceneObject().getComponent<AudioPlayer>(); }
    bool talking() const { return parrot->getBool("AnimSpeak"); }
};

// An instruction line and the parrot, the line shown once the scene has started.
Stage build(test::TestEngine& test, const std::string& name,
            const std::function<void(InstruccionHablada&)>& setUp) {
    Stage stage;
    test.start("Prueba", [&](Scene& scene) {
        SceneObject& canvas = test::makeCanvas(scene);
        SceneObject& figure = PericoFigure::build(scene, canvas, "Perico", {-400, 0}, 240);
        stage.parrot = &PericoFigure::controller(figure);
        stage.line = &test::makeImage(scene, canvas, "Instruccion", {0, 300}, {600, 80}).sceneObject();
        // The speaker is a child of the line, so hiding or showing the line does the same to the
        // instruction.
        SceneObject& speaker = scene.createObject("Voz", stage.line);
        speaker.addComponent<AudioPlayer>();
        auto& instruction = speaker.addComponent<InstruccionHablada>();
        instruction.nombre = name;
        instruction.voz = clipOf(name, builtInLength);
        instruction.perico = figure;
        // Runs after the defaults, so a test can override them, and before the line is hidden and
        // the scene goes on.
        setUp(instruction);
        stage.instruction = &instruction;
        stage.line->setActive(false);
    });
    // One frame passes with the line hidden; showing it afterwards is the appearance that
    // alAparecer and retraso refer to.
    test.frames(1);
    stage.line->setActive(true);
    return stage;
}

} // namespace

TEST(SpokenInstruction, OnAppearingItWaitsItsDelayThenTheParrotTalksForTheClipAndOnlyOnce) {
    test::TestEngine test;
    Stage stage = build(test, "Forma las palabras", [](InstruccionHablada& i) {
        i.alAparecer = true;
        i.retraso = 0.5f;
    });
    test.seconds(0.3);
    EXPECT_FALSE(stage.player().isPlaying()) << "the screen's own sound goes first";
    EXPECT_FALSE(stage.talking());
    // 0.6 s in total, just past the 0.5 s delay.
    test.seconds(0.3);
    EXPECT_TRUE(stage.player().isPlaying());
    EXPECT_TRUE(stage.talking());
    // Now 1.7 s after appearing, while the voice should have ended at 0.5 + 1.0 = 1.5 s.
    test.seconds(builtInLength + 0.1);
    EXPECT_FALSE(stage.talking()) << "the parrot stops with its voice";

    stage.line->setActive(false);
    test.frames(1);
    stage.line->setActive(true);
    // Longer than the 0.5 s delay and shorter than delay plus clip, so a repeat would be caught
    // while playing.
    test.seconds(0.7);
    EXPECT_FALSE(stage.player().isPlaying()) << "shown again, it stays quiet";
}

TEST(SpokenInstruction, ATouchSaysItOnlyWhileNothingElseIsSpoken) {
    test::TestEngine test;
    Stage stage = build(test, "Escucha y repite", [](InstruccionHablada&) {});
    test.seconds(0.5);
    EXPECT_FALSE(stage.player().isPlaying()) << "without alAparecer it waits for a touch";

    // The flag alone is raised, with no player running, so the refusal below has to come from the
    // parrot's state.
    stage.parrot->setBool("AnimSpeak", true); // the test's own voice
    stage.instruction->Decir();
    test.frames(1);
    EXPECT_FALSE(stage.player().isPlaying()) << "never over the parrot's other clips";

    stage.parrot->setBool("AnimSpeak", false);
    stage.instruction->Decir();
    test.seconds(0.4);
    ASSERT_TRUE(stage.player().isPlaying());
    stage.instruction->Decir();
    test.frames(1);
    // The clip had run about 0.4 s before the second touch; a restart would have put its time back
    // near zero.
    EXPECT_GT(stage.player().time(), 0.35f) << "a second touch does not restart it";
    test.seconds(builtInLength);
    EXPECT_FALSE(stage.talking());
}

TEST(SpokenInstruction, AParentsRecordingOfTheSameNameReplacesTheVoiceOnlyWhenTheSettingIsYes) {
    struct Case {
        const char* setting;
        bool recorded;
    };
    // The match is exact: "yes" in small letters counts as no.
    for (const Case& c : {Case{"Yes", true}, Case{"yes", false}, Case{"No", false}}) {
        SCOPED_TRACE(c.setting);
        test::TestEngine test;
        const std::string name = "Lleva cada sílaba a su casilla";
        // Saved before the scene is built, under the same name the instruction carries, so the
        // recording is there to be found when the line appears.
        WavFile::savePcm16(SaveOpenPlayerData::GetFilePath(
                               ClavesGuardado::Grabacion(ClavesGuardado::carpetaOtrosSonidos, name)),
                           *clipOf(name, 0.4f, 44100));
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::UseRecordedAudio.nombre), c.setting);
        Stage stage = build(test, name, [](InstruccionHablada& i) { i.alAparecer = true; });
        test.frames(2);
        ASSERT_TRUE(stage.player().clip());
        EXPECT_NEAR(stage.player().clip()->length(), c.recorded ? 0.4f : builtInLength, 0.01f);
    }
}

TEST(SpokenInstruction, OncePerRunItIsSaidOnlyTheFirstTimeAnyScreenShowsIt) {
    // The memory of having spoken outlasts an engine, so this name is shared with no other test
    // here; otherwise its single saying could already be spent.
    const std::string name = "¡A jugar! (una vez)";
    auto once = [](InstruccionHablada& i) {
        i.alAparecer = true;
        i.unaVezPorSesion = true;
    };
    test::TestEngine first;
    Stage shown = build(first, name, once);
    first.frames(2);
    EXPECT_TRUE(shown.player().isPlaying());

    // A second engine with a fresh scene and a new instruction of the same name: nothing but state
    // kept outside the scene can hold it back.
    test::TestEngine again;
    Stage back = build(again, name, once);
    again.frames(2);
    EXPECT_FALSE(back.player().isPlaying()) << "coming back to the menu, it stays quiet";
}

TEST(SpokenInstruction, ATouchWaitsForRoomBeforeTheScreensNextClipAndTheChildsActionStopsIt) {
    test::TestEngine test;
    // Captured by reference, so the test can change the room ahead after the scene is built. 0.9 s
    // is too little for a 1 s clip; exactly 1 s is enough.
    float quiet = builtInLength - 0.1f;
    Stage stage = build(test, "Toca la sílaba que dice Perico", [&quiet](InstruccionHablada& i) {
        i.silencioPorDelante = [&quiet] { return quiet; };
    });
    test.frames(1);
    stage.instruction->Decir();
    test.frames(1);
    EXPECT_FALSE(stage.player().isPlaying()) << "it would run into the screen's next clip";

    quiet = builtInLength;
    stage.instruction->Decir();
    test.seconds(0.2);
    ASSERT_TRUE(stage.player().isPlaying());
    ASSERT_TRUE(stage.talking());

    // The effect is immediate: player and flag are checked with no frame in between.
    InstruccionHablada::CedeLaPalabra();
    EXPECT_FALSE(stage.player().isPlaying()) << "the child's action wins";
    EXPECT_FALSE(stage.talking());
    // The stopped clip had about 0.8 s left, so its natural end has passed before the flag is
    // raised again.
    test.seconds(builtInLength);
    stage.parrot->setBool("AnimSpeak", true); // the screen's own answer
    test.frames(1);
    EXPECT_TRUE(stage.talking()) << "the stopped instruction's end does not silence the parrot later";
    InstruccionHablada::CedeLaPalabra();
    EXPECT_TRUE(stage.talking()) << "with no instruction speaking, nothing is stopped";
}

// Whichever comes second waits for the first; the child's action stops both.
TEST(SpokenInstruction, AHelpStepsVoiceWaitsForTheInstructionAndATouchWaitsForTheHelp) {
    test::TestEngine test;
    Stage stage = build(test, "Forma las palabras", [](InstruccionHablada&) {});
    SceneObject& step = test.engine().activeScene().createObject("PasoDeAyuda");
    // Switched off before it gets its player and voice, so the help step cannot speak until the
    // test shows it.
    step.setActive(false);
    AudioPlayer& guide = step.addComponent<AudioPlayer>();
    guide.setClip(clipOf("Arrastra la sílaba a su casilla.", 2));
    step.addComponent<VozDelPasoDeAyuda>().nombre = "Arrastra la sílaba a su casilla.";
    test.frames(1);
    stage.instruction->Decir();
    test.seconds(0.2);
    ASSERT_TRUE(stage.player().isPlaying());

    step.setActive(true);
    // The instruction is 0.7 s into its 1 s here. After the next wait 1.7 s have passed, so the
    // help has had its turn, and its 2 s clip is still running.
    test.seconds(0.5);
    EXPECT_FALSE(guide.isPlaying()) << "the help step waits for the instruction";
    test.seconds(builtInLength);
    ASSERT_TRUE(guide.isPlaying()) << "and speaks after it and a short quiet";
    EXPECT_FALSE(stage.player().isPlaying());
    stage.instruction->Decir();
    test.frames(1);
    EXPECT_FALSE(stage.player().isPlaying()) << "not over the help step";

    InstruccionHablada::CedeLaPalabra();
    EXPECT_FALSE(guide.isPlaying()) << "the child acted: the screen's answer is heard alone";
    // Same touch as the one refused above; the difference is that the help's voice has been
    // stopped.
    stage.instruction->Decir();
    test.frames(1);
    EXPECT_TRUE(stage.player().isPlaying()) << "once the help is quiet a touch is heard again";
}

TEST(SpokenInstruction, OnAppearingItWaitsForAHelpStepsVoiceToEnd) {
    test::TestEngine test;
    AudioPlayer* guide = nullptr;
    Stage stage = build(test, "¡A jugar! (tras la ayuda)", [&guide](InstruccionHablada& i) {
        i.alAparecer = true;
        i.unaVezPorSesion = true;
        i.retraso = 0.5f;
        // Created inside the set-up so that the guide's player exists before the line is shown.
        guide = &i.sceneObject().scene().createObject("PasoDeAyuda").addComponent<AudioPlayer>();
        guide->setClip(clipOf("¡Hola! Toca «Aprender a leer».", 3));
    });
    // The guide takes the turn before any frame runs with the line visible, so the instruction's
    // 0.5 s delay ends while the 3 s guide is still speaking.
    TurnoDeVoz::DiceGuia(*guide);
    test.seconds(1);
    EXPECT_FALSE(stage.player().isPlaying()) << "the help step speaks";
    // 3.2 s in all, 0.2 s after the guide's end. That is less than the 0.5 s delay, so the delay
    // is not counted again from there.
    test.seconds(2.2);
    EXPECT_TRUE(stage.player().isPlaying()) << "said once the help step is done";
}
