/*
 * Checks two pieces of feedback: the sounds for wrong and right answers, and the padlock that
 * replaces the games button while coins are missing. The first two tests assemble a small scene by
 * hand, wire the component under test to its neighbours, run one frame and read the result back
 * from the player, the padlock and its text. The last one builds the real welcome screen and
 * compares colours.
 */
#include "Scenes/SceneCatalog.h"
#include "Scenes/Welcome/WelcomeScene.h"
#include "Scripts/MainScene/CandadoDeJuegos.h"
#include "Scripts/Otros/CoinsAndEditContentTicketsManager.h"
#include "Scripts/Otros/SonidosDeRespuesta.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/Contrast.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

// One channel at 22050 Hz with 11025 samples is half a second, so a clip is still playing when it
// is checked right after the call.
std::shared_ptr<const AudioClip> clipOf(const std::string& name) {
    return std::make_shared<const AudioClip>(name, 1, 22050, std::vector<float>(11025, 0.1f));
}

} // namespace

TEST(AnswerSounds, AWrongMoveSoundsTheMistakeARightOneThePlacementAtTheEffectsVolume) {
    SonidosDeRespuesta::Equivocada(); // no scene has the sounds: nothing to play, nothing breaks
    test::TestEngine test;
    SonidosDeRespuesta* sounds = nullptr;
    test.start("Prueba", [&](Scene& scene) {
        SceneObject& holder = scene.createObject("SonidosDeRespuesta");
        holder.addComponent<AudioPlayer>();
        sounds = &holder.addComponent<SonidosDeRespuesta>();
        sounds->error = clipOf("error");
        sounds->colocada = clipOf("toque");
    });
    test.frames(1);
    AudioPlayer& player = *sounds->sceneObject().getComponent<AudioPlayer>();
    // Set after the scene has started, so the 0.25 expected below can be met only if the volume is
    // read later than that.
    mensajesParaMostrarAlCargarEscena::volumenEfectosDeSonidoBotonesYScrolls = 0.25f;

    SonidosDeRespuesta::Equivocada();
    EXPECT_EQ(player.clip(), sounds->error);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.volume(), 0.25f);
    // No frame passes after the mistake's half-second clip begins, so this sound has to replace
    // one that is still playing.
    SonidosDeRespuesta::Correcta();
    EXPECT_EQ(player.clip(), sounds->colocada);
    EXPECT_TRUE(player.isPlaying());

    // The placement clip left in the player serves as a marker: a call that still reached the
    // player would swap it for the error clip.
    sounds->sceneObject().setActive(false);
    SonidosDeRespuesta::Equivocada();
    EXPECT_EQ(player.clip(), sounds->colocada) << "a scene that has gone plays nothing";
}

TEST(GamesLock, ThePadlockStandsInForTheHiddenGamesButtonWithTheCoinsStillMissing) {
    struct Case {
        int coins;
        bool gamesShown;
        bool locked;
        const char* missing;
    };
    // The text is 10 minus the coins, stopping at zero: 7 gives "3" and 12 gives "0". In the last
    // case the games button is showing, so the padlock goes and its text keeps the "10" from the
    // setup.
    for (const Case& c : {Case{0, false, true, "10"}, Case{7, false, true, "3"}, Case{12, false, true, "0"},
                          Case{12, true, false, "10"}}) {
        SCOPED_TRACE(c.coins);
        test::TestEngine test;
        CandadoDeJuegos* lock = nullptr;
        SceneObject* games = nullptr;
        test.start("Prueba", [&](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            games = &scene.createObject("ButtonJuegos", &canvas);
            games->setActive(c.gamesShown);
            SceneObject& padlock = scene.createObject("ButtonJuegosBloqueado", &canvas);
            Text& text = scene.createObject("TextoFaltan", &padlock).addComponent<Text>();
            text.setText("10");
            SceneObject& counter = scene.createObject("ContadorMonedas", &canvas);
            auto& manager = counter.addComponent<CoinsAndEditContentTicketsManager>();
            lock = &scene.createObject("CandadoJuegos", &canvas).addComponent<CandadoDeJuegos>();
            lock->botonJuegos = *games;
            lock->candado = padlock;
            lock->textoFaltan = text;
            lock->monedas = manager;
        });
        // The coins must be in place before the single frame below, in which the lock works out
        // its state.
        lock->monedas->savedCoins = c.coins;
        test.frames(1);
        EXPECT_EQ(lock->candado->activeSelf(), c.locked);
        EXPECT_EQ(lock->textoFaltan->text(), c.missing);
    }
}

// The tag is a white card tinted by its image's colour.
TEST(GamesLock, TheMissingCoinsReadClearlyOnTheirTag) {
    test::TestEngine test;
    test.start(WelcomeScene::name, [](Scene& scene) { WelcomeScene::build(scene, SceneCatalog::course()); });
    test.frames(1);
    SceneObject* tag = test.engine().find("MonedasQueFaltan");
    SceneObject* amount = test.engine().find("TextoFaltan");
    ASSERT_TRUE(tag && amount);
    const Color text = amount->getComponentInChildren<Text>()->color();
    const Color card = tag->getComponent<Image>()->color();
    EXPECT_GE(test::contrast(text, card), 4.5);
    EXPECT_TRUE(test.engine().find("ButtonJuegosBloqueado")->activeInHierarchy()) << "no coins: locked";
}
