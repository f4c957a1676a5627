// The editor in the app: going back with recordings not saved asks first.

#include "Scenes/Editor/EditorScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/CrearEditarLecciones/SalirSinGuardar.h"
#include "platform/audio/CaptureSourceFactory.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/VoiceClips.h"

using namespace perico;
using namespace perico::test;

namespace {

// Runs the whole app on the editor scene, with a spoken "ma" as the microphone, and presses
// buttons by their object path as a parent would. The microphone is set before the scene starts,
// and the test waits three seconds for the cover to lift. Each press runs one frame so the click's
// effects can be read, and the question counts as shown while its dialog object can be found.
class EditorBack : public ShellTest {
  protected:
    EditorBack() {
        test.platform().microphone().setSource(
            CaptureSourceFactory::fromFlag(VoiceClips::spoken("ma", 50, 140).string()));
        SceneCatalog::addAll(test.engine().sceneLoader());
        test.engine().startWith(EditorScene::name);
        test.seconds(3); // the scene-load cover lifts
    }
    Button& button(const std::string& path) {
        SceneObject* found = test.engine().find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found->getComponent<Button>();
    }
    void press(const std::string& path) {
        button(path).click();
        test.frames(1);
    }
    bool asking() { return test.engine().find("DialogoSalirSinGuardar") != nullptr; }
};

} // namespace

TEST_F(EditorBack, GoingBackWithARecordingNotSavedAsksAndStaysUntilTheParentLeaves) {
    press("ButtonAtras");
    test.seconds(3);
    ASSERT_NE(test.engine().activeSceneName(), EditorScene::name) << "nothing recorded: back at once";

    // The first press already left the editor, so the scene is started afresh for the case with a
    // recording.
    test.engine().startWith(EditorScene::name);
    test.seconds(3);
    press("ButtonLeccion (0)");
    press("ButtonGrabar (0)");
    test.seconds(1);
    // The second press on the same button ends the recording, which is still not saved when going
    // back is pressed.
    press("ButtonGrabar (0)");
    press("ButtonAtras");
    EXPECT_TRUE(asking()) << SalirSinGuardar::pregunta;
    press("ButtonSeguirGrabando");
    test.seconds(3);
    EXPECT_FALSE(asking());
    EXPECT_EQ(test.engine().activeSceneName(), EditorScene::name) << "kept recording";

    press("ButtonAtras");
    press("ButtonSalirSinGuardar");
    test.seconds(3);
    EXPECT_NE(test.engine().activeSceneName(), EditorScene::name);
}
