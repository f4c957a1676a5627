// The parents' "Sonido" page: what it shows comes from the store, and each change
// is stored and heard at once through the mixer's group volumes.

#include "Scenes/Padres/PadresScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/Padres/ControlDeVolumen.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace perico;

namespace {

// The fallback "absent" equals none of the values expected below, so a key that was never written
// fails the comparison instead of passing as an empty text.
std::string stored(const Clave<std::string_view>& key) {
    return SaveOpenPlayerData::GetString(std::string(key.nombre), "absent");
}

class ParentsSound : public ::testing::Test {
  protected:
    // The page takes its values from the store when it starts, so a test writes its keys before
    // calling this.
    void open() {
        SceneCatalog::addAll(test.engine().sceneLoader());
        test.engine().startWith(PadresScene::name);
        test.frames(2);
    }
    Slider& slider(const std::string& name) { return *test.engine().find(name)->getComponent<Slider>(); }
    std::string value(const std::string& slider) {
        return test.engine().find(slider)->getComponent<ControlDeVolumen>()->valor->text();
    }
    // Shown or hidden, it is there.
    bool warns() {
        // The `true` brings hidden objects into the search too, and `activeSelf` then tells shown
        // from hidden. `front()` is read only once the list is known to hold something.
        std::vector<SceneObject*> found = test.engine().findAll("AvisoSinVoces", true);
        return !found.empty() && found.front()->activeSelf();
    }
    float group(AudioGroup which) { return Platform::current().audio().groupVolume(which); }

    test::TestEngine test;
};

} // namespace

TEST_F(ParentsSound, TheSlidersShowTheStoredVolumesAndUnsetOnesAreFull) {
    // Only the effects key is set: 30 on the slider becomes a group volume of 30 / 100 = 0.3. The
    // voices key stays unset and has to come out as 100 and 1.
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::VolumenEfectos.nombre), "30");
    open();
    EXPECT_FLOAT_EQ(slider("SliderVoces").value(), 100);
    EXPECT_EQ(value("SliderVoces"), "100 %");
    EXPECT_FLOAT_EQ(slider("SliderEfectos").value(), 30);
    EXPECT_FLOAT_EQ(group(AudioGroup::Effects), 0.3f);
    EXPECT_FLOAT_EQ(group(AudioGroup::Voices), 1);
    EXPECT_FALSE(warns());
}

TEST_F(ParentsSound, AChangeIsStoredAndHeardAtOnceAndVoicesAtZeroWarn) {
    open();
    // One `setValue` has to reach the store, the mixer and the text, with no frame run in between.
    slider("SliderEfectos").setValue(40);
    EXPECT_EQ(stored(ClavesGuardado::VolumenEfectos), "40");
    EXPECT_FLOAT_EQ(group(AudioGroup::Effects), 0.4f);
    EXPECT_EQ(value("SliderEfectos"), "40 %");

    slider("SliderVoces").setValue(0);
    EXPECT_EQ(stored(ClavesGuardado::VolumenVoces), "0");
    EXPECT_FLOAT_EQ(group(AudioGroup::Voices), 0);
    EXPECT_TRUE(warns()) << "Perico will not be heard";
    slider("SliderVoces").setValue(10);
    EXPECT_FALSE(warns());
}

TEST_F(ParentsSound, AVolumeThatDoesNotReadIsFullAndTheMusicSwitchSilencesTheMusic) {
    // A text with no number in it counts like an unset key, so the voices come out at 100 and not
    // silent at 0.
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::VolumenVoces.nombre), "mucho");
    // The key says "no music", so "Yes" brings the group down to 0. The click below clears it to
    // the text "Null" and the group returns to 1.
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::SinMusica.nombre), "Yes");
    open();
    EXPECT_FLOAT_EQ(slider("SliderVoces").value(), 100);
    EXPECT_FLOAT_EQ(group(AudioGroup::Music), 0);
    test.engine().find("ToggleSinMusica")->getComponent<Button>()->click();
    EXPECT_EQ(stored(ClavesGuardado::SinMusica), "Null");
    EXPECT_FLOAT_EQ(group(AudioGroup::Music), 1) << "heard at once";
}
