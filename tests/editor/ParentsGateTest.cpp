/*
 * Exercises the gate that keeps the editor's button from opening at a simple tap. A small welcome
 * scene holds the button, its waiting ring, a hidden hint and a spoken hint, all wired to the gate
 * by hand. Tests send pointer events through the UI system, let time pass, and read the ring's
 * fill, the hint and the name of the level to be loaded.
 */
#include "Scripts/CrearEditarLecciones/PuertaParaPadres.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "platform/core/RectTransform.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

using Mensajes = mensajesParaMostrarAlCargarEscena;

// The editor's button behind the gate, and where a finger is.
class ParentsGate : public ::testing::Test {
  protected:
    ParentsGate() {
        // An empty scene under the editor's name gives the level load a target without building
        // the real editor.
        test.addScene("CrearEditarLecciones", [](Scene&) {});
        test.start("WELCOME", [this](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            Image& face = test::makeImage(scene, canvas, "ButtonEditarLecciones", {0, 0}, {130, 130});
            face.sceneObject().addComponent<Button>();
            auto& level = face.sceneObject().addComponent<loadLevel>();
            level.level = "CrearEditarLecciones";
            Image& waitRing = test::makeImage(scene, face.sceneObject(), "Anillo", {0, 0}, {130, 130});
            // The ring has the button's full size and lies over it, so as a raycast target it
            // would take the press meant for the button.
            waitRing.setRaycastTarget(false);
            hint = &test::makeImage(scene, canvas, "Pista", {0, 200}, {300, 50}).sceneObject();
            hint->setActive(false);
            gate = &face.sceneObject().addComponent<PuertaParaPadres>();
            gate->nivelQueAbre = level;
            gate->objetoPista = *hint;
            gate->anilloDeEspera = waitRing;
            SceneObject& voice = scene.createObject("PistaHablada", &canvas);
            voice.addComponent<AudioPlayer>();
            auto& spoken = voice.addComponent<InstruccionHablada>();
            // 22050 samples at 22050 per second on one channel make one second of sound, long
            // enough to be still playing a frame after the hint appears.
            spoken.voz =
                std::make_shared<const AudioClip>("pista", 1, 22050, std::vector<float>(22050, 0.1f));
            gate->pistaHablada = spoken;
            ring = &waitRing;
        });
        test.frames(1);
    }

    // Corners 0 and 2 are opposite each other, so their average is the middle of the button.
    Vec2 centre() const {
        Vec2 corners[4];
        gate->sceneObject().rect().worldCorners(corners);
        return (corners[0] + corners[2]) / 2;
    }
    UiSystem& ui() { return *test.engine().system<UiSystem>(); }
    // True once the editor's level name has been handed over for loading, so a test need not wait
    // for the scene to change.
    bool opened() const { return Mensajes::nombreDeNivelACargar == "CrearEditarLecciones"; }

    test::TestEngine test;
    PuertaParaPadres* gate = nullptr;
    SceneObject* hint = nullptr;
    Image* ring = nullptr;
};

} // namespace

TEST_F(ParentsGate, OpensTheEditorOnlyAfterTwoSecondsHeld) {
    ui().pointerDown(1, centre());
    // 1.9 of the 2 seconds should fill about 0.95 of the ring, which leaves room above the 0.9
    // asked for below. The next 0.2 seconds bring the hold to 2.1 and past the limit.
    test.seconds(1.9);
    EXPECT_FALSE(opened());
    EXPECT_GT(ring->fillAmount(), 0.9f);
    test.seconds(0.2);
    EXPECT_TRUE(opened());
    EXPECT_FALSE(hint->activeSelf());
    ui().pointerUp(1, centre());
    test.frames(2);
    EXPECT_FALSE(hint->activeSelf()) << "lifting after it opened is no short press";
}

TEST_F(ParentsGate, AShortPressOrAFingerThatSlidesOffOnlyShowsTheHint) {
    struct Case {
        const char* how;
        bool slideOff;
    };
    for (const Case c : {Case{"lifted", false}, Case{"slid off", true}}) {
        SCOPED_TRACE(c.how);
        ui().pointerDown(1, centre());
        test.seconds(0.5);
        // The button reaches 65 units from its centre, so a move of 500 is well outside it. The
        // finger stays down in this case.
        if (c.slideOff)
            ui().pointerMove(1, centre() + Vec2{500, 0});
        else
            ui().pointerUp(1, centre());
        test.frames(1);
        EXPECT_TRUE(hint->activeSelf());
        EXPECT_TRUE(gate->pistaHablada->sceneObject().getComponent<AudioPlayer>()->isPlaying())
            << "the hint is said too, for a child who cannot read it";
        EXPECT_EQ(ring->fillAmount(), 0.0f);
        // With the half second before it, this makes three seconds since the press, so a finger
        // that slid off and is still down would have opened the editor if its time went on
        // counting.
        test.seconds(2.5);
        EXPECT_FALSE(opened());
        // The sliding finger is lifted where it ended, which leaves pointer 1 free.
        if (c.slideOff) ui().pointerUp(1, centre() + Vec2{500, 0});
        // About three and a half seconds after the hint appeared, it must be hidden again, in both
        // cases.
        test.seconds(1);
        EXPECT_FALSE(hint->activeSelf()) << "the hint goes after a while";
    }
    EXPECT_EQ(PuertaParaPadres::pista, "Para mamá o papá: mantén pulsado");
}
