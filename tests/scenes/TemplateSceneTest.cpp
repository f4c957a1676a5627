#include "Scenes/Plantilla/PlantillaScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/ButtonReach.h"

using namespace perico;
using namespace perico::test;

namespace {

// The scene a newcomer copies works as a scene of the app does: it opens under
// the scene-load cover, shows what its behaviour reads, and leads back home.
class TemplateScene : public ShellTest {
  protected:
    TemplateScene() {
        SceneCatalog::addAll(test.engine().sceneLoader());
        test.addScene("Plantilla",
                      [](Scene& scene) { PlantillaScene::build(scene, SceneCatalog::course()); });
    }
};

} // namespace

TEST_F(TemplateScene, ShowsTheStoredCoinsAndItsBackButtonGoesHome) {
    SaveOpenPlayerData::EncryptString(std::string(ClavesGuardado::SavedCoins.nombre), "7");
    test.engine().startWith("Plantilla");
    test.seconds(3); // the scene-load cover lifts
    EXPECT_EQ(test.engine().find("ContadorMonedas")->getComponentInChildren<Text>()->text(), "7");
    EXPECT_TRUE(unreachableButtons(test.engine()).empty());
    test.engine().find("ButtonAtras")->getComponent<Button>()->click();
    test.seconds(3);
    EXPECT_EQ(test.engine().activeSceneName(), "WELCOME");
}
