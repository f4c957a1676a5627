/*
 * Checks the sentence-writing exercise from the dictation to the finished sentence: who may be
 * touched when, how tiles are judged, how the final reading writes the text, and what the eraser
 * does. Most tests follow one path: build a SentenceStage, activate it, dictate, place tiles in
 * order, then watch the reading frame by frame. Dictation has to come first because it frees the
 * tiles and the eraser. Progress is kept in class-wide counters, which some tests set directly to
 * reach a late state without placing every tile. The last test uses a plain WriteScene for another
 * component that joins button texts.
 */
#include "tests/write/SentenceStage.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/BorradorAyudaOracionCorrectaScript.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/CopiaTextoSilabaAOracionCreada.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/PericoDiceOracionHaEscribir.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/TocaSilabasParaFormarOracion.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/WavFile.h"
#include "platform/core/RectTransform.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/InterfaceBuilder.h"

#include <gtest/gtest.h>

using namespace perico;
using namespace perico::test;
using Perico = PericoDiceOracionHaEscribir;
using Ficha = TocaSilabasParaFormarOracion;

namespace {

// Tile numbers follow this order: 0 mi, 1 ma, 2 má, 3 me, 4 a, 5 ma. It mixes words of one and two
// syllables and repeats "ma".
const SentenceStage::Words miMama{{"mi"}, {"ma", "má"}, {"me"}, {"a", "ma"}};
const SentenceStage::Words tenSyllables{{"la"}, {"pa", "lo", "ma"}, {"se"}, {"a", "so", "ma"}, {"a"}, {"mi"}};

// Returned by reference to the class-wide counter, so a reading is current at the moment of the
// call.
int& mistakes() {
    return ControlDeAprendizaje::mistakesCounter;
}
// A reference as well, which lets a test write the state as if another part of the game had
// released the pause.
std::string& pauseState() {
    return ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
}
bool interactable(const Ref<SceneObject>& object) {
    return object->getComponent<Button>()->interactable();
}
// A player without a clip gives an empty name, so a comparison fails plainly instead of following
// a null pointer.
std::string clipOf(const Ref<SceneObject>& object) {
    const auto& clip = object->getComponent<AudioPlayer>()->clip();
    return clip ? clip->name() : "";
}
template <class Key> void setStored(const Key& key, const std::string& value) {
    SaveOpenPlayerData::SetString(std::string(key.nombre), value);
}

} // namespace

// The parameter is the sentence, so the same timing is checked for an even run of six syllables
// and a longer one of ten.
class WriteDictation : public ::testing::TestWithParam<SentenceStage::Words> {};

// Escribe on player A, then syllable k on B when k is odd and on A when even, each
// 0.1 s before the end of the one before; the buttons come free after the last one.
TEST_P(WriteDictation, TheParrotSaysEscribeThenEverySyllableOnAlternatingPlayersThenFreesTheStage) {
    SentenceStage stage(GetParam());
    stage.activate();
    stage.scene.test.frames(1);
    EXPECT_FALSE(Perico::tocoPericoEscribeOracion);
    stage.scene.tap(*stage.parrotButton);
    EXPECT_TRUE(Perico::tocoPericoEscribeOracion);
    EXPECT_EQ(clipOf(stage.playerA), "escribe");
    EXPECT_TRUE(stage.flag("AnimSpeak"));
    EXPECT_FALSE(interactable(stage.settings));
    EXPECT_FALSE(interactable(stage.parrotButton)) << "held by the pause";

    const std::size_t n = stage.syllableCount();
    stage.scene.test.frames(framesUntil(SentenceStage::escribeSeconds));
    // k counts from 1 to match the order of speaking, so syllable k belongs to tiles[k - 1]; the
    // first follows "escribe" on the other player, B.
    for (std::size_t k = 1; k <= n; ++k) {
        SCOPED_TRACE("syllable " + std::to_string(k));
        const Ref<SceneObject>& player = k % 2 == 1 ? stage.playerB : stage.playerA;
        EXPECT_TRUE(player->getComponent<AudioPlayer>()->isPlaying());
        EXPECT_EQ(clipOf(player), stage.tiles[k - 1]->getComponentInChildren<Text>(true)->text());
        // Voices start 0.3 - 0.1 = 0.2 s apart. After the last one no time is added, so the frames
        // below are counted from its start.
        if (k < n)
            stage.scene.test.frames(framesUntil(SentenceStage::syllableSeconds - SentenceStage::overlap));
    }
    // Stops one frame short of the last voice's end, then takes that frame alone, which pins the
    // release to an exact frame.
    stage.scene.test.frames(framesUntil(SentenceStage::syllableSeconds) - 1);
    EXPECT_EQ(pauseState(), "Null") << "still speaking";
    stage.scene.test.frames(1);
    EXPECT_EQ(pauseState(), "NoPausa");
    EXPECT_TRUE(interactable(stage.parrotButton)) << "it can be asked again";
    EXPECT_TRUE(interactable(stage.settings));
    EXPECT_FALSE(stage.next->activeSelf()) << "the sentence is not written yet";
    // The speaking flag falls one frame after the pause is released, hence the extra frame.
    stage.scene.test.frames(1);
    EXPECT_FALSE(stage.flag("AnimSpeak"));
    EXPECT_TRUE(interactable(stage.tiles[0])) << "the tiles are free";
}

INSTANTIATE_TEST_SUITE_P(SixAndTen, WriteDictation, ::testing::Values(miMama, tenSyllables));

TEST(WriteSentence, BeforeTheParrotHasSpokenNoTileMovesAndTheEraserIsLocked) {
    SentenceStage stage(miMama);
    stage.activate();
    pauseState() = "NoPausa"; // a release from elsewhere does not free them
    stage.scene.test.frames(1);
    stage.dragToBox(0);
    EXPECT_EQ(stage.boxText(), "");
    EXPECT_FALSE(interactable(stage.eraserButton));
    // Tile 0 is still at its home: with six tiles the row begins at -55 x 5 = -275.
    EXPECT_EQ(stage.tiles[0]->rect().anchoredPosition(), (Vec2{-275, -150}));
}

TEST(WriteSentence, RightTilesBuildTheSentenceWithOneSpaceAfterEachWordAndAWrongOneCostsAMistake) {
    SentenceStage stage(miMama);
    stage.activate();
    stage.dictate();
    stage.dragToBox(0);
    EXPECT_EQ(stage.boxText(), "mi ") << "a word of one syllable and its space";
    EXPECT_TRUE(stage.flag("AnimSi"));
    // Longer than the tile's 0.3 s voice, after which both the tile and the nod should be gone.
    stage.runSeconds(0.4);
    EXPECT_FALSE(stage.tiles[0]->activeSelf());
    EXPECT_FALSE(stage.flag("AnimSi")) << "the nod ends with the tile's voice";

    stage.scene.drag(*stage.tiles[3], *stage.other);
    EXPECT_EQ(mistakes(), 0) << "a tile meeting anything but the box is ignored";
    // Gives tile 3 time to get back to its place before it is dragged again.
    stage.runSeconds(0.4);
    stage.dragToBox(3); // "me" where "ma" is expected
    EXPECT_EQ(mistakes(), 1);
    EXPECT_TRUE(stage.flag("AnimNo"));
    EXPECT_EQ(stage.boxText(), "mi ");
    stage.runSeconds(SentenceStage::syllableSeconds);
    EXPECT_FALSE(stage.flag("AnimNo")) << "the head shakes for the length of that tile's voice";
    EXPECT_TRUE(stage.tiles[3]->activeSelf()) << "it flew home";

    // Starts at tile 1 because "mi" is already in the box. The result has no space at the end, as
    // the last word has no word-end entry, and the mistake count stays at 1.
    stage.placeInOrder(1);
    EXPECT_EQ(stage.boxText(), "mi mamá me ama");
    EXPECT_EQ(mistakes(), 1);
}

TEST(WriteSentence, WithOnlyTheLastSyllableMissingAnotherTileIsIgnoredWithoutAMistake) {
    SentenceStage stage(miMama);
    stage.activate();
    stage.dictate();
    // The counter is moved by hand, with no tile placed, so the box is still empty when it is
    // checked below.
    Ficha::interruptorCompruebaRespuesta = 5; // "ma" is all that is missing
    stage.dragToBox(4);                       // "a"
    EXPECT_EQ(mistakes(), 0);
    EXPECT_FALSE(stage.flag("AnimNo"));
    EXPECT_EQ(stage.boxText(), "");
    EXPECT_EQ(Ficha::interruptorCompruebaRespuesta, 5);
}

// The final reading writes syllable by syllable as the parrot says them.
TEST(WriteSentence, TheLastSyllableHasTheParrotReadAndWriteTheSentenceThenShowTheNextButton) {
    SentenceStage stage(miMama, true);
    stage.activate();
    stage.dictate();
    // Places tiles 0 to 4; the sixth is dragged separately so the counters can be checked at once,
    // before time passes.
    stage.placeInOrder(0, 5);
    stage.dragToBox(5);
    EXPECT_EQ(Ficha::interruptorCompruebaRespuesta, 22);
    EXPECT_EQ(Perico::cambiaColoresSilabasOracionCompleta, 1);
    // Begins with what is written right after the drop and then grows only on a change, so the
    // list shows every step in order and any skipped or repeated one.
    std::vector<std::string> shown{stage.writtenText()};
    for (int frame = 0; frame < 150; ++frame) {
        stage.scene.test.frames(1);
        if (stage.writtenText() != shown.back()) shown.push_back(stage.writtenText());
    }
    // A syllable that ends a word brings its space with it: "mi ma" is followed by "mi mamá " in
    // one step. The last word adds none.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "mi ", "mi ma", "mi mamá ", "mi mamá me ", "mi mamá me a",
                                               "mi mamá me ama"}));
    EXPECT_EQ(Perico::cambiaColoresSilabasOracionCompleta, 22);
    EXPECT_TRUE(stage.next->activeSelf());
    EXPECT_FALSE(interactable(stage.parrotButton)) << "a written sentence locks the parrot";
    EXPECT_FALSE(stage.settings->activeSelf()) << "the second sentence hides the settings at its end";
}

TEST(WriteSentence, InCapitalsTheSyllablesAreComparedAndWrittenInUpperCase) {
    SentenceStage stage(miMama, false, true);
    // Stored before activation, because the order held by the tiles is already in capitals when
    // the test reads it.
    setStored(ClavesGuardado::MayusculaOminuscula, "Mayuscula");
    stage.activate();
    stage.dictate();
    // Entry 2 is "má", chosen because its accent must survive the change of case.
    EXPECT_EQ(stage.tile(0).OrdenSilabasCorrectas[2], "MÁ");
    stage.placeInOrder(0);
    EXPECT_EQ(stage.boxText(), "MI MAMÁ ME AMA");
    // Six syllables take 5 x 0.2 + 0.3 = 1.3 s to read, so 2 s covers the whole reading.
    stage.runSeconds(2);
    EXPECT_EQ(stage.writtenText(), "MI MAMÁ ME AMA");
    EXPECT_TRUE(stage.settings->activeSelf()) << "the first sentence keeps the settings";
}

TEST(WriteSentence, WithARecordingTheFinalReadingWritesTheSentenceLetterByLetter) {
    SentenceStage stage(miMama);
    setStored(ClavesGuardado::UseRecordedAudio, "Yes");
    // 1.4 s over the 14 letters of "mi mamá me ama": one every 0.1 s.
    AudioClip recording("oracion", 2, 22050, std::vector<float>(2 * 30870, 0.1f));
    // The recording is stored under the full sentence, spaces included, and before activation, so
    // the parrot can find it when the stage starts.
    WavFile::savePcm16(
        SaveOpenPlayerData::GetFilePath(ClavesGuardado::Grabacion("Sentences", "mi mamá me ama")), recording);
    stage.activate();
    stage.scene.test.frames(1);
    ASSERT_TRUE(stage.parrot().isThereCustomAudio);
    EXPECT_EQ(stage.parrot().oracion, "mi mamá me ama");
    stage.scene.tap(*stage.parrotButton);
    // "escribe", then the 1.4 s recording with 0.2 s to spare.
    stage.runSeconds(SentenceStage::escribeSeconds + 1.6);
    EXPECT_EQ(stage.writtenText(), "") << "the dictation writes nothing";

    stage.placeInOrder(0, 5);
    stage.dragToBox(5);
    const std::string sentence = "mi mamá me ama";
    std::vector<int> frameOfLetter; // the frame in which each letter after the first seen came
    // Letters are counted, not bytes, because "á" takes two bytes in UTF-8 and would look like two
    // steps. Letters already written at this point are left out of the timing.
    std::size_t shown = Utf8::length(stage.writtenText());
    for (int frame = 0; frame < 200; ++frame) {
        stage.scene.test.frames(1);
        const std::size_t now = Utf8::length(stage.writtenText());
        if (now == shown) continue;
        EXPECT_EQ(now, shown + 1) << "one letter at a time";
        shown = now;
        frameOfLetter.push_back(frame);
    }
    EXPECT_EQ(Perico::cambiaColoresSilabasOracionCompleta, 22);
    EXPECT_EQ(stage.writtenText(), sentence);
    // Without this the loop below could pass with hardly any gaps to measure. Of 14 letters, at
    // least 10 must have come while the test was watching.
    ASSERT_GE(frameOfLetter.size(), 10u);
    for (std::size_t i = 1; i < frameOfLetter.size(); ++i)
        EXPECT_EQ(frameOfLetter[i] - frameOfLetter[i - 1], 6) << "a letter every 0.1 s, letter " << i;
    EXPECT_TRUE(stage.next->activeSelf());
}

TEST(WriteEraser, ShowsTheHelpForThreeSecondsAndAfterCompletionHasTheSentenceWrittenAgain) {
    SentenceStage stage(miMama);
    stage.activate();
    stage.dictate();
    ASSERT_TRUE(interactable(stage.eraserButton));
    stage.scene.tap(*stage.eraserButton);
    EXPECT_FALSE(interactable(stage.eraserButton));
    // Time enough for the slide from -60 to -110 to finish.
    stage.runSeconds(0.4);
    EXPECT_FLOAT_EQ(stage.help->rect().anchoredPosition().y, -110) << "slid down 50 units";
    // 2.9 s since the tap, and 3.1 s after the next wait: the two checks close in on the three
    // seconds from both sides.
    stage.runSeconds(2.5);
    EXPECT_FALSE(interactable(stage.eraserButton)) << "locked while the help shows";
    stage.runSeconds(0.2);
    EXPECT_TRUE(interactable(stage.eraserButton));
    stage.runSeconds(0.4);
    EXPECT_FLOAT_EQ(stage.help->rect().anchoredPosition().y, -60);

    stage.placeInOrder(0);
    stage.runSeconds(2);
    ASSERT_EQ(stage.writtenText(), "mi mamá me ama");
    EXPECT_FALSE(stage.help->activeSelf());
    EXPECT_TRUE(interactable(stage.eraserButton));
    stage.scene.tap(*stage.eraserButton);
    // Checked with no frame after the tap, so the old sentence is gone and the first syllable
    // written within the touch itself.
    EXPECT_EQ(stage.writtenText(), "mi ") << "cleared and written anew from its first syllable";
    EXPECT_FALSE(interactable(stage.eraserButton)) << "locked while the parrot reads";
    // Syllables start 0.2 s apart, at 0, 0.2 and 0.4 s, so three are written by now; the fourth is
    // due at 0.6 s.
    stage.runSeconds(0.5);
    EXPECT_EQ(stage.writtenText(), "mi mamá ") << "written again as it is read";
    stage.runSeconds(1.5);
    EXPECT_EQ(stage.writtenText(), "mi mamá me ama");
    EXPECT_TRUE(interactable(stage.eraserButton)) << "the end of the speech frees it";
}

// The last tile has the parrot read the sentence: the eraser, which would start a
// second reading over the first, waits for it to end.
TEST(WriteEraser, IsLockedWhileTheCompletedSentenceIsRead) {
    SentenceStage stage(miMama);
    stage.activate();
    stage.dictate();
    stage.placeInOrder(0);
    int lockedFrames = 0;
    // Ends when the whole sentence is written, with 150 frames (2.5 s) as the limit if it never
    // is. The lock is also checked in the frame that writes the last syllable.
    for (int frame = 0; frame < 150 && stage.writtenText() != "mi mamá me ama"; ++frame) {
        stage.scene.test.frames(1);
        EXPECT_FALSE(interactable(stage.eraserButton))
            << "frame " << frame << ", written: " << stage.writtenText();
        ++lockedFrames;
    }
    // Makes sure the loop really watched a reading; the 0.35 s that placeInOrder waits after the
    // last tile is not included.
    EXPECT_GT(lockedFrames, 30) << "the reading takes more than half a second";
    // The last syllable is still being spoken when its text appears, so its 0.3 s must pass before
    // the lock can go.
    stage.runSeconds(1);
    EXPECT_TRUE(interactable(stage.eraserButton)) << "the end of the reading frees it";
}

namespace {

// One situation for the pair of "ra" tiles: which sound the sentence needs first ("r" or "rr"),
// how many syllables are placed, which tile is picked up, and the clip both tiles must then hold.
struct ErreCase {
    const char* first;
    int placed; // interruptorCompruebaRespuesta when a tile is picked up
    std::size_t picked;
    const char* sounds;
};

// Lets GoogleTest print a failing case in words instead of raw bytes; it sits in the same
// namespace as ErreCase so that it is found.
std::ostream& operator<<(std::ostream& out, const ErreCase& c) {
    return out << c.first << " first, " << c.placed << " placed, tile " << c.picked;
}

class WriteErre : public ::testing::TestWithParam<ErreCase> {};

} // namespace

// Tiles 0 and 1 both show "ra": tile 0 with the soft voice "ra", tile 1 with the strong
// "rra"; the second sound applies once more than 3 syllables are placed.
TEST_P(WriteErre, WhicheverRaIsPickedUpItAndItsPartnerTakeTheSoundOfTheNextPlace) {
    const ErreCase& c = GetParam();
    SentenceStage stage({{"ra", "ra", "me", "mi", "ma", "mo"}});
    // The stage gives both tiles the clip "ra", taken from their text. The strong one is put in
    // before activation, when the tiles work out their ere and erre.
    stage.tiles[1]->getComponent<AudioPlayer>()->setClip(clip("rra", SentenceStage::syllableSeconds));
    for (std::size_t k : {0u, 1u}) {
        Ficha& tile = stage.tile(k);
        // 1 - k links the tiles to each other: 0 to 1 and 1 to 0.
        tile.ereYerreIgualEnTexto = stage.tiles[1 - k];
        tile.numeroElementoEspacioEntrepalabras = 3;
        tile.silabaAusarprimeroEreOerre = c.first;
    }
    stage.activate();
    // Both tiles must end up with the same pair of clips, though one began with the soft voice and
    // the other with the strong one.
    EXPECT_EQ(stage.tile(0).ere->name(), "ra");
    EXPECT_EQ(stage.tile(0).erre->name(), "rra");
    EXPECT_EQ(stage.tile(1).ere->name(), "ra");
    EXPECT_EQ(stage.tile(1).erre->name(), "rra");

    stage.dictate();
    // Set after the dictation, which has to run first to free the tiles.
    Ficha::interruptorCompruebaRespuesta = static_cast<std::uint8_t>(c.placed);
    // Dropped 60 units above its home, at y = -90, far below the box at y = 200: the sound must
    // change on picking up, without placing the tile.
    stage.scene.drag(*stage.tiles[c.picked], WriteScene::centre(*stage.tiles[c.picked]) + Vec2{0, 60});
    EXPECT_EQ(clipOf(stage.tiles[0]), c.sounds);
    EXPECT_EQ(clipOf(stage.tiles[1]), c.sounds);
}

// 3 and 4 placed lie on the two sides of the limit, so "r" gives "ra" and then "rra". With "rr"
// first the order turns round: "rra" at 1, "ra" at 5. Either tile may be the one picked up.
INSTANTIATE_TEST_SUITE_P(Pairs, WriteErre,
                         ::testing::Values(ErreCase{"r", 0, 1, "ra"}, ErreCase{"r", 3, 1, "ra"},
                                           ErreCase{"r", 3, 0, "ra"}, ErreCase{"r", 4, 0, "rra"},
                                           ErreCase{"r", 4, 1, "rra"}, ErreCase{"rr", 1, 0, "rra"},
                                           ErreCase{"rr", 5, 1, "ra"}));

TEST(WriteCopyText, ButtonsAddTheirTextsWithOneSpaceBetweenAndNoneInFront) {
    Ref<Text> sentence;
    std::vector<Ref<SceneObject>> buttons;
    WriteScene scene([&](Scene& s, SceneObject& group) {
        // Filled while the scene is being built and used afterwards, so these references are
        // declared outside the builder.
        sentence = s.createInterfaceObject("OracionCreada", &group).addComponent<Text>();
        const char* texts[] = {"la", "casa", "es"};
        for (int i = 0; i < 3; ++i) {
            SceneObject& button = WriteScene::target(s, group, texts[i], texts[i], {-200.0f + 200.0f * i, 0});
            button.addComponent<Button>();
            button.addComponent<CopiaTextoSilabaAOracionCreada>().textOracionCreada = sentence;
            buttons.emplace_back(button);
        }
    });
    scene.activate();
    scene.test.frames(1);
    buttons[0]->setActive(false);
    // If enabling added the action a second time, one tap would write its word twice and the text
    // would begin "la la".
    buttons[0]->setActive(true); // enabled again: still one action
    // Tapped in the order they were made, left to right, so the first word meets an empty text and
    // must add no space.
    for (const auto& button : buttons)
        scene.tap(*button);
    EXPECT_EQ(sentence->text(), "la casa es");
}
