/*
 * Covers the editor when nothing can record: the dialog that returns on a timed check, its help
 * text, and a record press that must change nothing. The fixture starts the scene without a
 * microphone source, and a test may plug one in later to see the dialog stay away.
 */
#include "tests/editor/EditorFixture.h"

#include "platform/audio/CaptureSourceFactory.h"
#include "platform/core/DesktopMicrophonePermission.h"

using namespace perico;

namespace {

// A desktop without any capture device, whose system has no settings page to open.
class WithoutMicrophone : public test::EditorFixture {
  protected:
    // The base constructor has already started the scene and run a frame when this permission
    // object replaces the earlier one.
    WithoutMicrophone() : EditorFixture(false) {
        test.platform().setMicrophonePermission(
            std::make_unique<DesktopMicrophonePermission>(test.platform(), "Linux"));
    }

    bool dialogShown() const { return manager->permissionDeniedDialog->activeSelf(); }
};

} // namespace

TEST_F(WithoutMicrophone, TheDialogComesBackEverySecondUntilAMicrophoneCanRecord) {
    EXPECT_TRUE(dialogShown());
    manager->MicrophonePermissionChecker();
    EXPECT_FALSE(dialogShown()) << "its button puts it away";
    // Slightly more than the one-second interval, so one check surely falls inside the wait.
    test.seconds(1.05);
    EXPECT_TRUE(dialogShown()) << "and the next check shows it again";

    test.platform().microphone().setSource(CaptureSourceFactory::fromFlag("tone:440"));
    test.seconds(1.05);
    EXPECT_FALSE(dialogShown());
    test.seconds(3);
    EXPECT_FALSE(dialogShown());
}

TEST_F(WithoutMicrophone, ItsSettingsButtonSaysWhatToDoWhereThereIsNoPageToOpen) {
    EXPECT_EQ(manager->textoAyudaPermiso->text(), "");
    manager->CheckPermissionFromDevice();
    EXPECT_EQ(manager->textoAyudaPermiso->text(), EditLessonManager::ayudaSinAjustes);
}

TEST_F(WithoutMicrophone, ARecordPressRecordsNothingAndLeavesTheButtonsFree) {
    show(fullLesson);
    // Clicked directly, without the fixture's check that the button is unlocked.
    recordButton(0).click();
    test.frames(2);
    EXPECT_FALSE(recorder(0).isRecording);
    EXPECT_TRUE(playButton(4).interactable());
    EXPECT_FALSE(manager->buttonsRecAudio[0]->color().approximately(manager->buttonColorRec.toColor()));
}
