/*
 * Drives the options menu and the sinking button face with touches at screen positions, the Escape
 * key and a few direct calls. The menu shares class-wide strings with the rest of the app: it
 * raises a pause signal that falls back to "Null" after a delay, and it obeys an interaction order
 * that decides whether its button and the back key work. The press effect follows the pointer from
 * press to slide or release, moving a child face and switching the button off while a press has
 * left it. Time advances only when a test runs frames, so signals can be read at chosen moments.
 */
#include "Scripts/Otros/PressButtonEffect.h"
#include "platform/input/Input.h"
#include "tests/shell/ShellTest.h"

using namespace perico;
using namespace perico::test;

namespace {

using Options = ApareceDesapareceAjustesPlanetas;

class OptionsMenu : public ShellTest {
  protected:
    void build() {
        test.start("Nivel Venus", [&](Scene& scene) {
            SceneObject& canvas = makeCanvas(scene);
            panel = &scene.createInterfaceObject("PantallaBotones", &canvas);
            panel->addComponent<AnimationController>();
            // The panel starts hidden, so a test that finds it active knows that a toggle switched
            // it on.
            panel->setActive(false);
            Image& image = makeImage(scene, canvas, "ButtonOpciones", {500, 300}, {100, 100});
            button = &image.sceneObject().addComponent<Button>();
            sound = &image.sceneObject().addComponent<AudioPlayer>();
            sound->setClip(silentClip("boton", 0.1f));
            menu = &image.sceneObject().addComponent<Options>();
            menu->pantallaDeBotones = *panel;
            button->addListener(Ref<Options>(menu),
                                &Options::funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas);
        });
    }

    // Class-wide, so a value can outlive the scene that set it. It reads "Pausa" after opening,
    // "NoPausa" after closing and "Null" once the signal has run out.
    const std::string& pause() const { return Options::ActivoInactivoMenuAtrasAjustesInicio; }
    // What the animation is told, which is not the same as whether the panel is active: after
    // closing, this flag is false while the panel object stays active.
    bool panelFlag() const {
        return panel->getComponent<AnimationController>()->getBool("aparecePantallaBotones");
    }
    // One frame with the key down and one with it up, so two calls make two separate presses. Both
    // frames count towards any delay being timed.
    void backKey() {
        Input& input = *test.engine().system<Input>();
        input.pressKey(Key::Escape);
        test.frames(1);
        input.releaseKey(Key::Escape);
        test.frames(1);
    }

    SceneObject* panel = nullptr;
    Button* button = nullptr;
    AudioPlayer* sound = nullptr;
    Options* menu = nullptr;
};

TEST_F(OptionsMenu, ItsCreationClearsThePauseAndTellsTheOverlayItsSceneIsLoaded) {
    // Left-over values set before build(): the first must be wiped by the menu's creation, and the
    // second must be copied to its sound player.
    Options::ActivoInactivoMenuAtrasAjustesInicio = "Pausa";
    Mensajes::volumenEfectosDeSonidoBotonesYScrolls = 0.3f;
    build();
    EXPECT_EQ(pause(), "Null");
    EXPECT_TRUE(Mensajes::desactivaMensajeEscenaCargada);
    EXPECT_FLOAT_EQ(sound->volume(), 0.3f);
}

TEST_F(OptionsMenu, OpeningAndClosingRaiseThePauseSignalFor02Seconds) {
    recordEvents();
    build();
    tap(button->sceneObject());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(menu->ApareceDesapareceMenuOpciones);
    EXPECT_TRUE(panelFlag());
    EXPECT_EQ(pause(), "Pausa");
    // 0.15 s lies inside the 0.2 s hold, and the next 0.05 s reaches its end.
    test.seconds(0.15);
    EXPECT_EQ(pause(), "Pausa");
    test.seconds(0.05);
    EXPECT_EQ(pause(), "Null");

    tap(button->sceneObject());
    EXPECT_FALSE(menu->ApareceDesapareceMenuOpciones);
    EXPECT_FALSE(panelFlag());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(pause(), "NoPausa");
    test.seconds(0.2);
    EXPECT_EQ(pause(), "Null");
    // One press sound for each of the two taps.
    EXPECT_EQ(events("sound", "clip").size(), 2u);
}

TEST_F(OptionsMenu, ASecondToggleWithin02SecondsIsHeldForLess) {
    build();
    // Called directly, since a tap would spend two frames of the interval. The signal is "Pausa"
    // from 0 s and is due to be cleared at 0.2 s. The second toggle at 0.1 s makes it "NoPausa",
    // which that first clearing then wipes after only 0.1 s.
    menu->funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();
    test.seconds(0.1);
    menu->funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();
    EXPECT_EQ(pause(), "NoPausa");
    test.seconds(0.1);
    EXPECT_EQ(pause(), "Null") << "the first toggle's call clears the second signal";
}

TEST_F(OptionsMenu, TheBackKeyTogglesTheMenuWhileTheButtonIsUsable) {
    build();
    backKey();
    EXPECT_TRUE(menu->ApareceDesapareceMenuOpciones);
    // Lets the first signal run out before the menu is toggled again.
    test.seconds(0.2);
    backKey();
    EXPECT_FALSE(menu->ApareceDesapareceMenuOpciones);
}

TEST_F(OptionsMenu, TheInteractionOrderSetsTheButtonsUsableFlagAndGatesTheBackKey) {
    build();
    struct Step {
        const char* order;
        bool usable;
    };
    // The steps build on one another: NoHaceNada keeps what the step before it set, so it is
    // expected once with false and once with true.
    const Step steps[] = {{"", true},
                          {"DesactivarInterraccion", false},
                          {"NoHaceNada", false},
                          {"ActivarInterraccion", true},
                          {"NoHaceNada", true}};
    for (const Step& step : steps) {
        Mensajes::activaOdesactivaInteraccionConBotones = step.order;
        test.frames(1);
        EXPECT_EQ(button->interactable(), step.usable) << step.order;
        // The order changes the usable flag alone. The component stays enabled, unlike after a
        // press that slides off the button.
        EXPECT_TRUE(button->enabled());
    }
    // No frame runs between the order and the key press, so both reach the menu in the same frame
    // and the order has to win.
    Mensajes::activaOdesactivaInteraccionConBotones = "DesactivarInterraccion";
    backKey();
    EXPECT_FALSE(menu->ApareceDesapareceMenuOpciones) << "no back key during a scene change";
    EXPECT_EQ(pause(), "Null");
}

class PressEffect : public ShellTest {
  protected:
    void build() {
        test.start("Menu", [&](Scene& scene) {
            SceneObject& canvas = makeCanvas(scene);
            Image& image = makeImage(scene, canvas, "Boton", {0, 0}, {200, 100});
            button = &image.sceneObject().addComponent<Button>();
            button->addListener([this] { ++clicks; });
            face = &scene.createInterfaceObject("Cara", &image.sceneObject());
            // The x of 7 shows that the effect moves the face in y and leaves x as it was.
            face->rect().setAnchoredPosition({7, 0});
            effect = &image.sceneObject().addComponent<PressButtonEffect>();
            effect->childButton = *face;
        });
    }
    float faceY() const { return face->rect().anchoredPosition().y; }

    Button* button = nullptr;
    SceneObject* face = nullptr;
    PressButtonEffect* effect = nullptr;
    int clicks = 0;
};

TEST_F(PressEffect, TheFaceGoesDownWhilePressedAndTheButtonIsPressedOnRelease) {
    build();
    press(button->sceneObject());
    EXPECT_EQ(faceY(), -3);
    EXPECT_EQ(face->rect().anchoredPosition().x, 7);
    EXPECT_TRUE(effect->clickButton);
    release(centreOf(button->sceneObject()));
    EXPECT_EQ(faceY(), 0);
    EXPECT_FALSE(effect->clickButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PressEffect, APressAgainBeforeTheReleaseEndsTheFirstAndLeavesTheButtonAlive) {
    build();
    press(button->sceneObject());
    Vec2 outside = centreOf(button->sceneObject()) + Vec2{400, 0};
    ui().pointerMove(1, outside);
    test.frames(1);
    ASSERT_FALSE(button->enabled()) << "sliding off switches the button off until the finger lifts";
    // The same pointer goes down again with no release in between. This must count as the end of
    // the first press, or the button would stay switched off with no lift left to restore it.
    ui().pointerDown(1, outside + Vec2{0, 50}); // its release was lost
    test.frames(1);
    EXPECT_TRUE(button->enabled()) << "the first press ended";
    EXPECT_EQ(clicks, 0);
    release(outside + Vec2{0, 50});
    tap(button->sceneObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PressEffect, SlidingOffAndLiftingPressesNothingAndTheFaceReturns) {
    build();
    press(button->sceneObject());
    Vec2 outside = centreOf(button->sceneObject()) + Vec2{400, 0};
    ui().pointerMove(1, outside);
    test.frames(1);
    // The face comes back as soon as the pointer leaves, while the finger is still down.
    EXPECT_EQ(faceY(), 0);
    // With the button switched off at this point, the lift that follows cannot count as a press.
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(effect->clickButton);
    release(outside);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(faceY(), 0);
    EXPECT_TRUE(button->enabled()) << "lifting the finger switches the button back on";
    tap(button->sceneObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PressEffect, AButtonThatIsNotUsableDoesNotMove) {
    build();
    button->setInteractable(false);
    // The touch does land on the button; being unusable is what keeps the face and the flag
    // unchanged.
    press(button->sceneObject());
    EXPECT_EQ(faceY(), 0);
    EXPECT_FALSE(effect->clickButton);
}

} // namespace
