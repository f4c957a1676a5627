/*
 * Drives the lesson editor as a parent would: show a lesson, record or play its items, then save.
 * A recording is first staged and counts towards the lesson's bar; saving copies it over the saved
 * one and empties the staging folders, and showing another lesson first asks about what is still
 * staged. The tests compare the manager's fields, the button colours, the notice text and the
 * files on disk. The count, the bar and the save button are read after settle(), once they have
 * caught up with the recordings.
 */
#include "tests/editor/EditorFixture.h"

#include "Scripts/CrearEditarLecciones/SalirSinGuardar.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/audio/CaptureSourceFactory.h"
#include "platform/audio/ToneCaptureSource.h"
#include "platform/core/RectTransform.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/LoggedErrors.h"

#include <filesystem>
#include <fstream>

using namespace perico;

namespace {

using EditLesson = test::EditorFixture;

const std::string syllables{ClavesGuardado::carpetaSilabas};
const std::string words{ClavesGuardado::carpetaPalabras};
const std::string sentences{ClavesGuardado::carpetaOraciones};
const std::string otherSounds{ClavesGuardado::carpetaOtrosSonidos};

bool same(const Color& a, Color32 b) {
    return a.approximately(b.toColor());
}

// A take the microphone gives is refused with a notice: nothing kept, the item not
// counted; then a voice is recorded, kept, and clears the notice.
class RefusedTake : public EditLesson {
  protected:
    // The caller must already have set a microphone whose takes are refused; the switch to a voice
    // comes only in the second half.
    void refusedWithThenAVoiceClears(const std::string& notice) {
        show(fullLesson);
        record(0);
        settle();
        EXPECT_EQ(manager->textoGuardado->text(), notice);
        EXPECT_FALSE(same(manager->buttonsRecAudio[0]->color(), manager->buttonColorRec));
        EXPECT_EQ(manager->recsAmount, 0);
        EXPECT_FALSE(std::filesystem::exists(stagedFile(syllables, "ma")));

        // The same slot is used again, so the count going from 0 to 1 shows that the refused take
        // left nothing behind.
        speakIntoTheMicrophone();
        record(0);
        settle();
        EXPECT_EQ(manager->textoGuardado->text(), "") << "a recording of a voice clears the notice";
        EXPECT_EQ(manager->recsAmount, 1);
        EXPECT_TRUE(std::filesystem::exists(stagedFile(syllables, "ma")));
    }
};

} // namespace

TEST_F(EditLesson, CountsTheItemsOfALessonFromItsRecordButtonsAndFillsTheirSlots) {
    struct Case {
        std::size_t lesson;
        int steps;
        std::size_t slot;
        std::string text;
        std::string folder;
    };
    // The order matters: the vowels come after the nine-item lesson, so what that lesson put into
    // slots 5 to 8 has to be cleared again.
    const Case cases[] = {
        {fullLesson, 9, 0, "ma", syllables},
        {fullLesson, 9, 5, "mamá", words},
        {fullLesson, 9, 8, "amo a mi mamá", sentences},
        {vowels, 5, 4, "u", syllables},
        {instructions, 6, 5, "Repite después de mí", otherSounds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        show(c.lesson);
        EXPECT_EQ(manager->stepsToCompleteLesson, c.steps);
        EXPECT_EQ(recorder(c.slot).silabaPalabraOracionText->text(), c.text);
        EXPECT_EQ(recorder(c.slot).syllableWordSentence, c.folder);
        EXPECT_EQ(player(c.slot).syllableWordSentence, c.folder);
        // The first slot without an item keeps the reset colour and an empty box.
        if (c.steps < EditLessonManager::slots) {
            // Slots count from 0, so the number of items is also the index of the first unused
            // slot: 5 for the vowels. A lesson that fills all the slots has no unused one, hence
            // the condition.
            auto unused = static_cast<std::size_t>(c.steps);
            EXPECT_TRUE(same(manager->buttonsRecAudio[unused]->color(), manager->buttonColorNormal));
            EXPECT_EQ(recorder(unused).silabaPalabraOracionText->text(), "");
        }
    }
}

// What the bar counts is what has a recording, saved before or staged now: a saved
// lesson changed in one item needs that item alone, and the bar never drops back.
TEST_F(EditLesson, TheSaveButtonOpensOnceEveryItemHasARecordingSavedOrNewAndTheBarShowsWhatIsRecorded) {
    // Three bytes are no playable recording, yet the item counts: the check goes by the saved file
    // being there, not by what it holds.
    writeBytes(savedFile(syllables, "ma"), {1, 2, 3});
    show(fullLesson);
    EXPECT_TRUE(same(manager->buttonsPlayAudio[0]->color(), RecPlayAudioButton::colorConGrabacion));
    EXPECT_FALSE(same(manager->buttonsPlayAudio[1]->color(), RecPlayAudioButton::colorConGrabacion));
    settle();
    EXPECT_EQ(manager->recsAmount, 1) << "the saved recording counts";

    for (std::size_t slot : {1, 2})
        record(slot);
    record(1); // the same item again counts once
    settle();
    EXPECT_EQ(manager->recsAmount, 3);
    EXPECT_FLOAT_EQ(manager->progressEditLesson, 3.0f / 9);
    // The bar is heading for 3/9, about 0.33, so the drawn fill only has to have come near it.
    EXPECT_GT(manager->imageProgressCompleteLesson->fillAmount(), 0.3f);

    // Slots 3 to 7 bring the count to 8 of 9, the last state in which saving must still be off.
    for (std::size_t slot = 3; slot < 8; ++slot)
        record(slot);
    settle();
    EXPECT_FALSE(manager->buttonSaveLesson->interactable());
    EXPECT_FALSE(manager->rateAppManager->activeSelf());

    record(8);
    settle();
    EXPECT_TRUE(manager->buttonSaveLesson->interactable());
    EXPECT_TRUE(manager->rateAppManager->activeSelf());
    EXPECT_EQ(manager->imageProgressCompleteLesson->fillAmount(), 1.0f) << "complete, the bar stays full";
}

TEST_F(EditLesson, ASavedLessonReopensFullAndOneItemRecordedAgainCanBeSaved) {
    show(fullLesson);
    for (std::size_t slot = 0; slot < EditLessonManager::slots; ++slot)
        record(slot);
    settle();
    ASSERT_TRUE(manager->buttonSaveLesson->interactable());
    click(*manager->buttonSaveLesson);
    ASSERT_EQ(manager->textoGuardado->text(), EditLessonManager::avisoGuardado);

    show(fullLesson);
    settle();
    EXPECT_EQ(manager->imageProgressCompleteLesson->fillAmount(), 1.0f) << "everything is recorded";
    EXPECT_FALSE(manager->buttonSaveLesson->interactable()) << "nothing new to save";
    // Called directly, because the button is off and would not pass a click on.
    manager->SaveLesson();
    EXPECT_EQ(manager->textoGuardado->text(), EditLessonManager::avisoNadaNuevo)
        << "and a save that does not happen says so";

    record(6);
    settle();
    EXPECT_TRUE(manager->buttonSaveLesson->interactable()) << "one item changed is enough";
    click(*manager->buttonSaveLesson);
    EXPECT_EQ(manager->textoGuardado->text(), EditLessonManager::avisoGuardado);
    EXPECT_TRUE(staged().empty());
}

// Going to another lesson (or back) would delete the recordings not saved: the
// parent is asked first, and may keep recording.
TEST_F(EditLesson, ShowingAnotherLessonAsksBeforeTheStagedRecordingsGo) {
    show(fullLesson);
    record(0);
    record(5);
    settle();
    ASSERT_TRUE(std::filesystem::exists(stagedFile(syllables, "ma")));
    // The dialog is looked up while it is still inactive, which is why the search has to include
    // inactive objects; at(0) throws if there is none.
    SceneObject& dialog = *test.engine().findAll("DialogoSalirSinGuardar", true).at(0);
    EXPECT_FALSE(dialog.activeSelf());

    // With recordings staged, this does not change the lesson yet; the answer to the dialog
    // decides.
    show(vowels);
    ASSERT_TRUE(dialog.activeSelf()) << SalirSinGuardar::pregunta;
    click(*test.engine().find("ButtonSeguirGrabando")->getComponent<Button>());
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_TRUE(std::filesystem::exists(stagedFile(syllables, "ma"))) << "kept";
    EXPECT_EQ(recorder(5).silabaPalabraOracionText->text(), "mamá") << "the lesson stays";

    // Keeping the recordings does not settle the question for later: the same request asks again,
    // and this time the recordings are given up.
    show(vowels);
    click(*test.engine().find("ButtonSalirSinGuardar")->getComponent<Button>());
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_TRUE(staged().empty());
    EXPECT_EQ(manager->recsAmount, 0);
    EXPECT_EQ(recorder(0).silabaPalabraOracionText->text(), "a");
    EXPECT_EQ(recorder(5).silabaPalabraOracionText->text(), "") << "the words' boxes are emptied";

    show(fullLesson); // nothing staged: no question
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_EQ(recorder(5).silabaPalabraOracionText->text(), "mamá");
}

TEST_F(EditLesson, SavingCopiesEachStagedRecordingOverTheSavedOneAndDeletesTheStagingFolders) {
    // An older recording of the same syllable, with other bytes, so the test can tell an
    // overwritten file from one left alone.
    writeBytes(savedFile(syllables, "ma"), {9, 9, 9});
    show(fullLesson);
    for (std::size_t slot : {0, 5, 7})
        record(slot);
    const std::pair<std::string, std::string> recorded[] = {
        {syllables, "ma"}, {words, "mamá"}, {sentences, "mi mamá me ama"}};
    std::vector<std::vector<std::uint8_t>> stagedBytes;
    for (const auto& [folder, name] : recorded) {
        // Read before saving, because a successful save deletes the staged files.
        stagedBytes.push_back(bytesOf(stagedFile(folder, name)));
        ASSERT_GT(stagedBytes.back().size(), 44u) << name;
    }

    manager->SaveLesson();
    for (std::size_t i = 0; i < std::size(recorded); ++i)
        EXPECT_EQ(bytesOf(savedFile(recorded[i].first, recorded[i].second)), stagedBytes[i])
            << recorded[i].second;
    EXPECT_TRUE(staged().empty());
    EXPECT_TRUE(manager->savedLesson);
    EXPECT_EQ(manager->textoGuardado->text(), EditLessonManager::avisoGuardado);

    show(instructions);
    record(0);
    // Shown with its accent, kept under the name the activities look up.
    record(5);
    manager->SaveLesson();
    EXPECT_TRUE(std::filesystem::exists(savedFile(otherSounds, "Por")));
    EXPECT_TRUE(std::filesystem::exists(savedFile(otherSounds, "Repite después de mi")));
    EXPECT_TRUE(staged().empty());
    EXPECT_EQ(test::loggedErrors(test.platform().log()), 0);
}

TEST_F(EditLesson, ASaveThatFailsKeepsTheStagedRecordingsAndSaysSo) {
    show(fullLesson);
    record(0);
    record(5);
    // A folder where the saved syllable belongs: its copy cannot land.
    std::filesystem::path blocked = savedFile(syllables, "ma");
    std::filesystem::create_directories(blocked);
    // A folder with something in it cannot simply be removed or written over as an empty one might
    // be, so the copy has to fail.
    std::ofstream(blocked / "inside") << "x";

    manager->SaveLesson();
    EXPECT_GE(test::loggedErrors(test.platform().log()), 1);
    EXPECT_EQ(manager->textoGuardado->text(), EditLessonManager::avisoNoGuardado);
    EXPECT_TRUE(std::filesystem::exists(stagedFile(syllables, "ma"))) << "nothing recorded is lost";
    EXPECT_TRUE(std::filesystem::is_regular_file(savedFile(words, "mamá"))) << "the other folders are saved";
    EXPECT_FALSE(manager->savedLesson) << "the lesson stays open for another try";

    // With the obstacle gone, the same call succeeds on the recording it kept, without anything
    // being recorded again.
    std::filesystem::remove_all(blocked);
    manager->SaveLesson();
    EXPECT_TRUE(std::filesystem::is_regular_file(savedFile(syllables, "ma")));
    EXPECT_EQ(manager->textoGuardado->text(), EditLessonManager::avisoGuardado);
    EXPECT_TRUE(staged().empty());
}

TEST_F(EditLesson, APlayPressWithoutAnyRecordingPlaysNothingAndStaysPlayingUntilPressedAgain) {
    show(fullLesson);
    click(playButton(1));
    test.seconds(3);
    // This flag is the button's own state, and with no clip there is no end of playback to reset
    // it; the AudioPlayer below has nothing to play.
    EXPECT_TRUE(player(1).isPlaying);
    AudioPlayer& sound = *playButton(1).sceneObject().getComponent<AudioPlayer>();
    EXPECT_EQ(sound.clip(), nullptr);
    EXPECT_FALSE(sound.isPlaying());
    click(playButton(1));
    EXPECT_FALSE(player(1).isPlaying);
}

TEST_F(EditLesson, RecordingAndPlayingLockEveryOtherButtonUntilTheyEnd) {
    show(fullLesson);
    // Takes the one button that must stay usable. Comparing interactable() with that identity
    // checks both that this button is on and that the others in the list are off.
    auto expectLocked = [&](Button& running) {
        for (const auto& button : recorder(0).allPlayRecButtons)
            EXPECT_EQ(button->interactable(), button.get() == &running) << button->sceneObject().name();
    };
    auto expectFree = [&] {
        for (const auto& button : recorder(0).allPlayRecButtons)
            EXPECT_TRUE(button->interactable()) << button->sceneObject().name();
    };
    click(recordButton(2));
    expectLocked(recordButton(2));
    EXPECT_FALSE(manager->contenedorListadoSilabas->child(vowels).getComponent<Button>()->interactable())
        << "no other lesson can be shown mid-recording";
    test.seconds(1);
    click(recordButton(2));
    expectFree();
    EXPECT_TRUE(same(manager->buttonsRecAudio[2]->color(), manager->buttonColorRec));

    // A saved recording of the same item is there too; the staged one is preferred.
    writeBytes(savedFile(syllables, "mi"), bytesOf(stagedFile(syllables, "mi")));
    click(playButton(2));
    expectLocked(playButton(2));
    AudioPlayer& sound = *playButton(2).sceneObject().getComponent<AudioPlayer>();
    ASSERT_NE(sound.clip(), nullptr);
    // Both files hold the same bytes, so the clip's name is what tells which of them was loaded.
    EXPECT_EQ(sound.clip()->name(), "Temp/Syllables/mi") << "the staged recording plays";
    test.seconds(sound.clip()->length() + 0.2);
    EXPECT_FALSE(player(2).isPlaying) << "a play ends by itself at the end of the clip";
    expectFree();
}

TEST_F(EditLesson, ARecordingLeftRunningStopsByItselfAfterItsLongestLength) {
    show(fullLesson);
    // Sets the limit to 2 s. After 1.8 s the slider should be near 1.8 / 2 = 0.9, above the 0.8
    // checked below; another 0.4 s makes 2.2 s, past the limit, with no second press.
    recorder(0).lenghtSecRec = 2;
    click(recordButton(0));
    test.seconds(1.8);
    EXPECT_TRUE(recorder(0).isRecording);
    EXPECT_GT(recorder(0).audioProgresSlider->value(), 0.8f);
    test.seconds(0.4);
    EXPECT_FALSE(recorder(0).isRecording);
    EXPECT_TRUE(same(manager->buttonsRecAudio[0]->color(), manager->buttonColorRec));
    EXPECT_EQ(recorder(0).audioProgresSlider->value(), 0.0f);
    EXPECT_TRUE(playButton(3).interactable());
    EXPECT_TRUE(std::filesystem::exists(stagedFile(syllables, "ma")));
}

TEST_F(EditLesson, AnItemTextThatWouldNameAFileOutsideItsFolderIsRefusedAndLogged) {
    show(badTexts);
    for (std::size_t slot : {0, 1}) {
        click(recordButton(slot));
        EXPECT_FALSE(recorder(slot).isRecording) << slot;
        click(playButton(slot));
        EXPECT_FALSE(player(slot).isPlaying) << slot;
    }
    // Two refusals each when shown (the saved-recording check) and at each press.
    EXPECT_GE(test::loggedErrors(test.platform().log()), 4);
    EXPECT_TRUE(staged().empty());
    // The refusal is per item: the third text of the same lesson is acceptable and records as
    // usual.
    record(2);
    EXPECT_TRUE(std::filesystem::exists(stagedFile(syllables, "mo")));
}

TEST_F(EditLesson, ACaptureTooShortToKeepDoesNotCountAsRecorded) {
    show(fullLesson);
    // Pressed directly on the button with no frame run in between, so the microphone has no time
    // to deliver a usable amount of sound.
    recordButton(0).click();
    recordButton(0).click(); // stopped in the frame it started: nothing to keep
    settle();
    EXPECT_FALSE(recorder(0).isRecording);
    EXPECT_FALSE(same(manager->buttonsRecAudio[0]->color(), manager->buttonColorRec));
    EXPECT_EQ(manager->recsAmount, 0);
    EXPECT_FALSE(std::filesystem::exists(stagedFile(syllables, "ma")));
}

// A microphone that delivers exact silence (muted, unplugged behind an adapter):
// the recording does not count, and the editor says why.
TEST_F(RefusedTake, ARecordingWithNoSoundSaysSoAndDoesNotCount) {
    // An amplitude of 0 makes the samples zero whatever the pitch. The source is replaced before
    // anything is recorded, so the first take already uses it.
    test.platform().microphone().setSource(std::make_unique<ToneCaptureSource>(440, 0.0f));
    refusedWithThenAVoiceClears(RecPlayAudioButton::avisoSinSonido);
}

// Sound, but no voice in it (a steady tone, as a fridge hums): refused with its own
// notice, which a voice clears; the silent microphone's notice is not this one.
TEST_F(RefusedTake, ARecordingWithNoVoiceSaysSoAndDoesNotCount) {
    // This tone can be heard, so it gets past the check for silence and is turned away by the one
    // for a voice.
    test.platform().microphone().setSource(CaptureSourceFactory::fromFlag("tone:440"));
    refusedWithThenAVoiceClears(RecPlayAudioButton::avisoSinVoz);
    EXPECT_NE(RecPlayAudioButton::avisoSinVoz, RecPlayAudioButton::avisoSinSonido);
}

// The save button off saves nothing; a touch on it says why, never silence.
TEST_F(EditLesson, ATouchOnTheSaveButtonWhileItIsOffSaysWhy) {
    // A touch goes through the UI system at the button's centre, because a button that is off must
    // still notice it. The frame run after the press and the one after the release let each be
    // handled before the notice is read.
    auto touchSave = [this] {
        Vec2 corners[4];
        manager->buttonSaveLesson->sceneObject().rect().worldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so their mean is the centre.
        const Vec2 centre = (corners[0] + corners[2]) / 2;
        test.engine().system<UiSystem>()->pointerDown(1, centre);
        test.frames(1);
        test.engine().system<UiSystem>()->pointerUp(1, centre);
        test.frames(1);
        return manager->textoGuardado->text();
    };
    EXPECT_EQ(touchSave(), EditLessonManager::avisoSinLeccion);
    show(vowels);
    record(0);
    settle();
    // One of the five vowels is recorded here; slots 1 to 4 below complete the lesson.
    EXPECT_EQ(touchSave(), EditLessonManager::avisoFaltan);
    for (std::size_t slot = 1; slot < 5; ++slot)
        record(slot);
    settle();
    ASSERT_TRUE(manager->buttonSaveLesson->interactable());
    EXPECT_EQ(touchSave(), EditLessonManager::avisoGuardado) << "once on, it saves";
    // Shown again after the save, the lesson has all its recordings but nothing staged, which
    // calls for a different notice than missing items.
    show(vowels);
    settle();
    EXPECT_EQ(touchSave(), EditLessonManager::avisoNadaNuevo);
}
