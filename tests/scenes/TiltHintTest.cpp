#include "Scenes/SceneCatalog.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "tests/shell/ShellTest.h"

using namespace perico;
using namespace perico::test;

namespace {

class TiltHint : public ShellTest {
  protected:
    TiltHint() { SceneCatalog::addAll(test.engine().sceneLoader()); }

    bool hintShownOn(const std::string& menu) {
        test.engine().startWith(menu);
        test.frames(2);
        return test.engine().find("AvisoInclinacion") != nullptr;
    }
};

} // namespace

// Without a tilt sensor the planet menus say once, on the first one opened, that
// the mouse tilts the syllables; it goes after a few seconds and never comes back.
TEST_F(TiltHint, APlanetMenuWithoutASensorShowsTheMouseHintOnlyTheFirstTime) {
    ASSERT_TRUE(hintShownOn("Nivel Neptuno"));
    test.seconds(6.5);
    EXPECT_EQ(test.engine().find("AvisoInclinacion"), nullptr) << "it goes by itself";
    EXPECT_FALSE(hintShownOn("Nivel Neptuno"));
    EXPECT_FALSE(hintShownOn("Nivel Urano")) << "once for every menu";
}

TEST_F(TiltHint, ADeviceWithATiltSensorNeverShowsIt) {
    test.engine().system<Input>()->setTiltSensor(true);
    EXPECT_FALSE(hintShownOn("Nivel Neptuno"));
    test.engine().system<Input>()->setTiltSensor(false);
    EXPECT_TRUE(hintShownOn("Nivel Neptuno")) << "not spent where it was not shown";
}
