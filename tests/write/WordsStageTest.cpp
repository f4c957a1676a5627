/*
 * Tests the word-building stage, where syllable tiles are dragged onto slots, and the spoken
 * playback of the finished word. WordsStage chains three tiles so that a placed one brings up the
 * next; its tests drag with a simulated pointer, then check colours, the mistake counter and
 * timing. FormedWord builds a word with two audio players and checks syllable or recording
 * playback against frame counts. Both fixtures leave activation to the test, so settings can be
 * saved beforehand. The pause and interaction strings and the counters are static state shared
 * with the game code.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/ArrastraSilabasParaFormarPalabra.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/DiceNameAtocarPalabraFormada.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/WavFile.h"
#include "platform/core/RectTransform.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/widgets/PointerDriver.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/write/WriteScene.h"

#include <gtest/gtest.h>

#include <array>

using namespace perico;
using namespace perico::test;
using Ficha = ArrastraSilabasParaFormarPalabra;
using Palabra = DiceNameAtocarPalabraFormada;

namespace {

// Returns the shared counter itself; the tests compare it with absolute values, so they rely on it
// being 0 when each one starts.
int& mistakes() {
    return ControlDeAprendizaje::mistakesCounter;
}

// The true argument takes in inactive objects too, which is needed for tiles 2 and 3 before they
// come up.
Color textColour(const SceneObject& object) {
    return object.getComponentInChildren<Text>(true)->color();
}
Color imageColour(const SceneObject& object) {
    return object.getComponent<Image>()->color();
}

// Three tiles, two of them "ma", waiting at one home below three slots:
//
//     slot 1 "ma" (-200, 150)   slot 2 "ma" (0, 150)   slot 3 "me" (200, 150)
//                               home (0, -150)
//
// From the home each slot lies on a straight path that meets no other slot.
struct WordsStage {
    static constexpr Vec2 home{0, -150};
    std::array<Ref<SceneObject>, 3> tiles;
    std::array<Ref<SceneObject>, 3> slots;
    Ref<SceneObject> button, afterLast, formedWord;
    WriteScene scene{[this](Scene& s, SceneObject& group) { build(s, group); }};

    void build(Scene& s, SceneObject& group) {
        const std::array<std::string, 3> texts{"ma", "ma", "me"};
        for (std::size_t i = 0; i < 3; ++i)
            slots[i] = WriteScene::target(s, group, "Slot (" + std::to_string(i + 1) + ")", texts[i],
                                          {-200.0f + 200.0f * static_cast<float>(i), 150});
        button = s.createInterfaceObject("BotonIrAEscribirOracion", &group);
        button->setActive(false);
        afterLast = s.createInterfaceObject("SinSilaba", &group);
        afterLast->setActive(false);
        formedWord = makeImage(s, group, "PalabraFormada", {0, 300}, {200, 80}).sceneObject();
        // A second image under the word's own: the last tile's colour goes to this one, and the
        // outer one stays white.
        makeImage(s, *formedWord, "Cara", {0, 0}, {200, 80});
        formedWord->setActive(false);
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string name = "ImageSilabaArrastrarFormarPalabra (" + std::to_string(i + 1) + ")";
            // The clips last 0.3, 0.35 and 0.4 s, so the last tile's voice is the 0.4 s that the
            // timing test counts.
            tiles[i] = WriteScene::tile(s, group, name, texts[i], home,
                                        clip(texts[i], 0.3f + 0.05f * static_cast<float>(i)));
        }
        // A separate loop, since a tile points at the one after it and that must exist first.
        for (std::size_t i = 0; i < 3; ++i) {
            Ficha& tile = tiles[i]->addComponent<Ficha>();
            tile.objetivoSilaba = slots[i];
            tile.nextSilabaEscribe = i < 2 ? tiles[i + 1] : afterLast;
            tile.botonParaIraEscribirOracion = button;
            tile.numeroSilabasEnLasDosPalbras = 3;
            if (i == 2) tile.mostrarPalabraFormadaAnim = formedWord;
        }
    }
    Ficha& tile(std::size_t i) { return *tiles[i]->getComponent<Ficha>(); }
    void waitGrown(std::size_t i) {
        // Growth takes 20 frames; the cap of 30 keeps the loop from running forever if the tile
        // never reaches full scale.
        for (int f = 0; f < 30 && tiles[i]->transform().localScale().x < 1; ++f)
            scene.test.frames(1);
    }
    // Anchored positions count from the centre of the view, at (640, 360) on screen, so home (0,
    // -150) becomes (640, 210).
    Vec2 homeOnScreen() const { return {640 + home.x, 360 + home.y}; }
    void place(std::size_t i) {
        waitGrown(i);
        scene.drag(*tiles[i], *slots[i]);
    }
};

} // namespace

TEST(WriteWords, OnlyTheFirstTileComesUpAndEachSlotShowsItsSyllableInItsTilesColour) {
    WordsStage stage;
    stage.scene.activate();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stage.tiles[i]->activeSelf(), i == 0);
        EXPECT_EQ(textColour(*stage.slots[i]), imageColour(*stage.tiles[i]));
        EXPECT_EQ(imageColour(*stage.slots[i]), Color::white()) << "a slot starts white";
        EXPECT_EQ(textColour(*stage.tiles[i]), Color::white());
        const Ficha& tile = stage.tile(i);
        EXPECT_LT(std::max({tile.r, tile.g, tile.b}), 150);
    }
    // Both tiles say "ma", so the colour is the only thing that tells their slots apart.
    EXPECT_NE(imageColour(*stage.tiles[0]), imageColour(*stage.tiles[1]));
    stage.scene.test.frames(1);
    // One frame of the 20 that growth takes: 1 / 20 = 0.05.
    EXPECT_NEAR(stage.tiles[0]->transform().localScale().x, 0.05f, 1e-5) << "it grows in a third of a second";
}

// Tile 1 and tile 2 both say "ma": each fits only the slot showing it in its own colour.
TEST(WriteWords, ATileOnTheSlotOfAnotherTileWithTheSameTextCostsAMistakeAndFliesHome) {
    WordsStage stage;
    stage.scene.activate();
    stage.waitGrown(0);
    stage.scene.drag(*stage.tiles[0], *stage.slots[1]);
    EXPECT_EQ(mistakes(), 1);
    EXPECT_FALSE(stage.tile(0).silabaCorrectaColocada);
    EXPECT_EQ(imageColour(*stage.slots[1]), Color::white());
    stage.scene.test.frames(25);
    EXPECT_EQ(stage.tiles[0]->rect().anchoredPosition(), WordsStage::home) << "home again";
    EXPECT_EQ(mistakes(), 1) << "the straight way home meets no other slot";

    stage.place(0);
    EXPECT_TRUE(stage.tile(0).silabaCorrectaColocada) << "then it can be tried again";
    // A correct drop swaps the colours: the slot takes the tile's colour and its syllable,
    // coloured until now, turns white.
    EXPECT_EQ(imageColour(*stage.slots[0]), imageColour(*stage.tiles[0]));
    EXPECT_EQ(textColour(*stage.slots[0]), Color::white());
    EXPECT_EQ(mistakes(), 1);
    EXPECT_EQ(Ficha::ActivadorNextsSilabas, 1);
    EXPECT_TRUE(stage.tiles[1]->activeSelf()) << "the next tile comes up";
}

TEST(WriteWords, ASlotMetOnTheWayHomeIsAMistakeTooAndADropAwayFromTheSlotsIsNone) {
    WordsStage stage;
    stage.scene.activate();
    stage.waitGrown(0);
    // Round slot 3 to above slot 2, and let go: the way home passes slot 2.
    PointerDriver finger(stage.scene.test, *stage.scene.test.engine().system<UiSystem>());
    const Vec2 start = stage.homeOnScreen();
    // The finger moves about 8 units a step. From (640, 210) it goes right to x 1040, up to y 660
    // and back to x 640, passing 200 to the right of slot 3's centre and 150 above the row of
    // slots.
    finger.press(start);
    finger.moveTo(start + Vec2{400, 0}, 50);
    finger.moveTo(start + Vec2{400, 450}, 56);
    finger.moveTo(start + Vec2{0, 450}, 50);
    EXPECT_EQ(mistakes(), 0) << "the finger's path met no slot";
    // Let go at (0, 300) in the group's coordinates, the tile flies straight to (0, -150) and
    // crosses slot 2 at (0, 150). That slot shows tile 2's colour, so the contact counts as wrong.
    finger.release();
    stage.scene.test.frames(30);
    EXPECT_EQ(mistakes(), 1);
    EXPECT_EQ(stage.tiles[0]->rect().anchoredPosition(), WordsStage::home);
    EXPECT_EQ(imageColour(*stage.slots[1]), Color::white());
}

TEST(WriteWords, TheLastTileBringsTheButtonToTheSentencesTwoSecondsLaterAndNoFurtherTile) {
    WordsStage stage;
    stage.scene.activate();
    stage.place(0);
    stage.place(1);
    stage.waitGrown(2);
    Ficha& last = stage.tile(2);
    PointerDriver finger(stage.scene.test, *stage.scene.test.engine().system<UiSystem>());
    const Vec2 from = WriteScene::centre(*stage.tiles[2]);
    const Vec2 to = WriteScene::centre(*stage.slots[2]);
    finger.press(from);
    // Moves in single steps and stops at the one that places the tile, so that the waits below can
    // be counted from that moment.
    for (int i = 1; i <= 60 && !last.silabaCorrectaColocada; ++i)
        finger.moveTo(Vec2::lerp(from, to, static_cast<float>(i) / 60), 1);
    ASSERT_TRUE(last.silabaCorrectaColocada);
    EXPECT_EQ(Ficha::ActivadorNextsSilabas, 3);
    finger.release();

    // The tile goes when its voice (0.4 s) has been said, showing the formed word in its colour.
    const int gone = framesUntil(0.4) - 1; // the release took a frame
    stage.scene.test.frames(gone);
    EXPECT_FALSE(stage.tiles[2]->activeSelf());
    ASSERT_TRUE(stage.formedWord->activeSelf());
    EXPECT_EQ(stage.formedWord->getComponentsInChildren<Image>()[1]->color(), imageColour(*stage.tiles[2]));
    EXPECT_EQ(imageColour(*stage.formedWord), Color::white()) << "only the second image takes the colour";

    // Since the placement, the release took 1 frame and the wait above took gone frames; this
    // brings the total to framesUntil(2) - 1, one frame before the button is due.
    stage.scene.test.frames(framesUntil(2) - gone - 2);
    EXPECT_FALSE(stage.button->activeSelf());
    stage.scene.test.frames(1);
    EXPECT_TRUE(stage.button->activeSelf());
    EXPECT_EQ(Ficha::ActivadorNextsSilabas, 0);
    EXPECT_FALSE(stage.afterLast->activeSelf()) << "the last tile brings up no other";
    EXPECT_EQ(mistakes(), 0);
}

TEST(WriteWords, WhilePausedATileCannotBeDragged) {
    WordsStage stage;
    stage.scene.activate();
    stage.waitGrown(0);
    // One frame under "Pausa" is enough to lock the tile, and the "Null" that follows does not
    // unlock it. The drag then goes to the tile's own slot, so a wrong slot cannot be what refuses
    // it.
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Pausa";
    stage.scene.test.frames(1);
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Null";
    stage.scene.drag(*stage.tiles[0], *stage.slots[0]);
    EXPECT_FALSE(stage.tile(0).silabaCorrectaColocada);
    EXPECT_EQ(stage.tiles[0]->rect().anchoredPosition(), WordsStage::home);
    EXPECT_FALSE(stage.tiles[0]->getComponent<Button>()->interactable());
}

namespace {

// A formed word with two players (one on it, one on a child) and its text.
struct FormedWord {
    Ref<SceneObject> word;
    Ref<Text> text;
    WriteScene scene{[this](Scene& s, SceneObject& group) {
        word = makeImage(s, group, "PalabraFormada", {0, 0}, {200, 80}).sceneObject();
        word->addComponent<Button>();
        word->addComponent<AudioPlayer>();
        s.createInterfaceObject("VozSiguiente", word.get()).addComponent<AudioPlayer>();
        text = s.createInterfaceObject("Texto", word.get()).addComponent<Text>();
        text->setText("maripo");
        auto& says = word->addComponent<Palabra>();
        says.textoPalabraFormada = text;
        // The four lists run in parallel, one entry per syllable. Lengths and volumes all differ,
        // so a syllable played with another's values shows up in the checks.
        says.audioSilabasPalabra = {clip("ma", 0.4f), clip("ri", 0.45f), clip("po", 0.5f)};
        says.silabasPalabraTerminada = {"ma", "ri", "po"};
        // How long before the end of its clip the following syllable starts. The third entry does
        // not shorten the ending: the release waits for the full 0.5 s of "po".
        says.retrasoNextSilaba = {0.2f, 0.2f, 0.2f};
        says.volumenDeCadaSilaba = {0.5f, 0.6f, 0.7f};
    }};
    AudioPlayer& player(std::size_t i) { return *word->getComponentsInChildren<AudioPlayer>(true).at(i); }
    std::string clipOf(std::size_t i) {
        const auto& playing = player(i).clip();
        return playing ? playing->name() : "";
    }
    Palabra& says() { return *word->getComponent<Palabra>(); }
};

// Playback sets this to "Pausa" at the start, "NoPausa" at the end and "Null" 0.1 s later.
std::string& pauseState() {
    return ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
}
std::string& interactionOrder() {
    return mensajesParaMostrarAlCargarEscena::activaOdesactivaInteraccionConBotones;
}

} // namespace

TEST(WriteFormedWord, SaysItsSyllablesOnAlternatingPlayersEachStartingBeforeTheLastEndsThenReleases) {
    FormedWord word;
    word.scene.activate();
    word.scene.test.frames(1);
    word.says().ReproduceAudioPalabraAlTocarImagen();
    EXPECT_EQ(pauseState(), "Pausa");
    EXPECT_EQ(interactionOrder(), "DesactivarInterraccion");
    EXPECT_EQ(word.text->text(), "ma");
    EXPECT_EQ(word.clipOf(0), "ma");
    EXPECT_FLOAT_EQ(word.player(0).volume(), 0.5f);
    // Gives the button a frame to pick up the pause state; the first step below subtracts that
    // frame.
    word.scene.test.frames(1);
    EXPECT_FALSE(word.word->getComponent<Button>()->interactable()) << "the word holds itself too";

    struct Step {
        int framesAfterPrevious;
        std::size_t player;
        const char* clip;
        float volume;
        const char* shown;
    };
    // 0.4 - 0.2 s after the first, 0.45 - 0.2 s after the second.
    const Step steps[] = {{framesUntil(0.2) - 1, 1, "ri", 0.6f, "mari"},
                          {framesUntil(0.25), 0, "po", 0.7f, "maripo"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.clip);
        // Stops one frame early so that the checks pin the start to an exact frame. Until then
        // player 1 holds no clip in the first step, and player 0 still holds "ma" in the second.
        word.scene.test.frames(step.framesAfterPrevious - 1);
        EXPECT_NE(word.clipOf(step.player), step.clip) << "not yet";
        word.scene.test.frames(1);
        EXPECT_EQ(word.clipOf(step.player), step.clip);
        EXPECT_TRUE(word.player(step.player).isPlaying());
        EXPECT_FLOAT_EQ(word.player(step.player).volume(), step.volume);
        EXPECT_EQ(word.text->text(), step.shown);
    }
    // Clip "ri" lasts 0.45 s and "po" began 0.25 s into it, leaving 0.2 s to overlap. This is why
    // playback needs two players.
    EXPECT_TRUE(word.player(1).isPlaying()) << "the second syllable still sounds under the third";

    // Released when the last clip (0.5 s) has ended, and the pulses end 0.1 s later.
    word.scene.test.frames(framesUntil(0.5) - 1);
    EXPECT_EQ(pauseState(), "Pausa");
    word.scene.test.frames(1);
    EXPECT_EQ(pauseState(), "NoPausa");
    EXPECT_EQ(interactionOrder(), "ActivarInterraccion");
    word.scene.test.frames(framesUntil(0.1));
    EXPECT_EQ(pauseState(), "Null");
    EXPECT_EQ(interactionOrder(), "NoHaceNada");
    // The word is usable again although the state reads "Null", because "NoPausa" stood long
    // enough to be seen first.
    EXPECT_TRUE(word.word->getComponent<Button>()->interactable());
}

TEST(WriteFormedWord, WithARecordingWritesTheWordLetterByLetterOverTheRecordingsLength) {
    FormedWord word;
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::UseRecordedAudio.nombre), "Yes");
    // 1.2 s as the recorder leaves it: mono samples at 44100 under a two-channel 22050 header.
    AudioClip recording("maripo", 2, 22050, std::vector<float>(2 * 26460, 0.1f));
    // The buffer holds 2 * 26460 = 52920 samples: 52920 / 44100 is 1.2 s in mono, and 26460 frames
    // / 22050 gives the same 1.2 s under the header.
    WavFile::savePcm16(SaveOpenPlayerData::GetFilePath(ClavesGuardado::Grabacion("Words", "maripo")),
                       recording);
    word.scene.activate();
    word.scene.test.frames(1);
    ASSERT_TRUE(word.says().isThereCustomAudio);
    word.says().ReproduceAudioPalabraAlTocarImagen();
    EXPECT_TRUE(word.player(0).isPlaying());
    EXPECT_NEAR(word.says().speedShowText, 0.2f, 1e-6) << "1.2 s over six letters";
    const std::string letters = "maripo";
    // The first letter shows at once, so the text is checked before each wait; with n = 3 it reads
    // "mar" after two waits.
    for (std::size_t n = 1; n <= letters.size(); ++n) {
        EXPECT_EQ(word.text->text(), letters.substr(0, n));
        word.scene.test.frames(framesUntil(0.2));
    }
    EXPECT_EQ(pauseState(), "Pausa") << "the last letter shows until the recording ends";
    word.scene.test.frames(framesUntil(0.1));
    EXPECT_EQ(pauseState(), "NoPausa");
    EXPECT_EQ(word.text->text(), letters);
    EXPECT_FALSE(word.player(1).isPlaying()) << "the syllables stay silent";
}
