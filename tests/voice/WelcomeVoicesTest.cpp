/*
 * Checks the voices attached to the two forms of the games button on the welcome screen. The
 * fixture writes the saved data first and then opens the real scene, so the number of coins
 * decides which button the child meets. With too few coins the locked button explains itself on a
 * touch; with enough, the open button speaks by itself once.
 */
#include "Scenes/SceneCatalog.h"
#include "Scenes/Welcome/WelcomeScene.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "platform/core/Engine.h"
#include "platform/sound/AudioPlayer.h"
#include "tests/shell/ShellTest.h"

#include <string>

using namespace perico;
using namespace perico::test;

namespace {

// The welcome screen as a returning family sees it: the notice accepted and the
// first-use help done, with `coins` saved.
class WelcomeVoices : public ShellTest {
  protected:
    // The saves must come before startWith, since the screen is set up from them. Coins are passed
    // as text because they are stored as an encrypted string.
    void open(const std::string& coins) {
        SO::SetBool(key(CG::AceptaPoliticaPrivacidad.nombre), true);
        SO::SetInt(key(CG::AyudaWelcome.nombre), 99); // every step seen
        SO::SetEncryptedString(key(CG::SavedCoins.nombre), coins);
        SceneCatalog::addAll(test.engine().sceneLoader());
        test.engine().startWith(WelcomeScene::name);
        test.frames(2);
    }

    // The speaker is looked up under the button's name at the time of the call, so ask again after
    // a scene change.
    AudioPlayer& voiceOf(const std::string& button) {
        SceneObject* speaker = test.engine().find(button + "/VozInstruccion");
        if (!speaker) throw std::runtime_error("no voice under " + button);
        return *speaker->getComponent<AudioPlayer>();
    }
};

} // namespace

TEST_F(WelcomeVoices, TheLockedGamesButtonSaysHowTheGamesOpenWhenTouched) {
    open("3");
    test.seconds(2.5); // the scene-load cover lifts
    AudioPlayer& voice = voiceOf("ButtonJuegosBloqueado");
    // Silent until touched, so the clip checked after the tap is the tap's doing.
    EXPECT_FALSE(voice.isPlaying());
    tap(*test.engine().find("ButtonJuegosBloqueado"));
    ASSERT_TRUE(voice.isPlaying());
    EXPECT_EQ(voice.clip()->name(), OtrosSonidos::juntaMonedas);
}

TEST_F(WelcomeVoices, TheGamesButtonCheersOnceARunWhenItFirstShows) {
    // Ten is just enough to open the games. The two frames run by open are all the voice needs to
    // start.
    open("10");
    AudioPlayer& voice = voiceOf("ButtonJuegos");
    ASSERT_TRUE(voice.isPlaying());
    EXPECT_EQ(voice.clip()->name(), OtrosSonidos::aJugar);
    // The same engine opens the scene anew, so what keeps the voice quiet was remembered across
    // the change.
    test.engine().startWith(WelcomeScene::name);
    test.frames(2);
    EXPECT_FALSE(voiceOf("ButtonJuegos").isPlaying()) << "back on the welcome screen, it stays quiet";
}
