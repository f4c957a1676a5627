/*
 * Tests how a press on the next button replaces a finished writing stage, on a scene built in code
 * and driven frame by frame. Stages wires the button's listener to both stages and activates the
 * scene; a test then switches the button on, lets it grow, taps it and reads heights and active
 * flags. One constructor flag chooses between the sliding change to a next stage and the immediate
 * finish screen. The last test writes the shared pause string that the button follows.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/MoveCamFromFormarPalabraAFormarOracion.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "platform/animation/Curve.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/write/WriteScene.h"

#include <gtest/gtest.h>

using namespace perico;
using namespace perico::test;
using Siguiente = MoveCamFromFormarPalabraAFormarOracion;

namespace {

// A finished stage with its next button (inactive until the stage is done), and
// what comes after it: the next stage or the finish screen.
struct Stages {
    // Declared ahead of scene so that they are already constructed when its builder lambda fills
    // them through this.
    Ref<SceneObject> finished, following, button;
    WriteScene scene;

    explicit Stages(bool endsTheTest)
        : scene([this, endsTheTest](Scene& s, SceneObject& group) {
              finished = s.createInterfaceObject("FormarPalabras", &group);
              following =
                  s.createInterfaceObject(endsTheTest ? "ScreenFinishEscribir" : "FormarOracionUno", &group);
              following->setActive(false);
              button =
                  makeImage(s, *finished, "BotonIrAEscribirOracion", {500, -250}, {100, 100}).sceneObject();
              button->addComponent<Button>();
              auto& next = button->addComponent<Siguiente>();
              next.ObjetosPruebaAnteriorEscribir = finished;
              next.ObjetosPruebaSiguienteEscribir = following;
              next.esBotonActivaPantallaTerminaPrueba = endsTheTest;
              button->getComponent<Button>()->addListener(
                  Ref<Siguiente>(next), &Siguiente::MuestraObjetosSiguientesAlterminarPrueba);
              // Off until a test asks for it, because switching it on is what starts the growth
              // from scale 0.
              button->setActive(false);
          }) {
        scene.activate();
    }
    // The stage is done: its button appears and grows in.
    void showButton() {
        button->setActive(true);
        scene.test.frames(20);
    }
    float heightOf(const Ref<SceneObject>& object) const { return object->rect().anchoredPosition().y; }
};

} // namespace

TEST(WriteStageSwitch, TheButtonPopsInAndItsPressSlidesOneStageOutAndTheNextInOnce) {
    Stages stages(false);
    stages.button->setActive(true);
    // No frame has run since the button was switched on, so the waiting position and the zero
    // scale must be in place as soon as activation returns.
    EXPECT_EQ(stages.following->rect().anchoredPosition(), (Vec2{0, 1000})) << "waiting above the view";
    EXPECT_EQ(stages.button->transform().localScale(), (Vec3{0, 0, 0}));
    stages.scene.test.frames(10);
    const Curve grow = Curve::easeInOut(0, 0, 1, 1);
    // Growth takes 20 frames, so after 10 the curve is read at 0.5.
    EXPECT_NEAR(stages.button->transform().localScale().x, grow.evaluate(0.5f), 1e-4);
    EXPECT_EQ(stages.button->transform().localScale().z, 0) << "its depth scale is kept";
    stages.scene.test.frames(10);
    EXPECT_FLOAT_EQ(stages.button->transform().localScale().y, 1);

    stages.scene.tap(*stages.button);
    EXPECT_FALSE(stages.button->getComponent<Button>()->enabled());
    EXPECT_TRUE(stages.following->activeSelf());
    const Siguiente& next = *stages.button->getComponent<Siguiente>();
    stages.scene.test.frames(8);
    const float before = next.timePT;
    stages.scene.tap(*stages.button); // a second press during the slide
    // Progress rises by 0.05 a frame and the tap takes two, hence 0.1. A restart would drop timePT
    // back towards 0.
    EXPECT_NEAR(next.timePT, before + 0.1f, 1e-5) << "the slide goes on, not restarted";
    // Float steps may add up to just under 1; without the margin one more frame could run and the
    // half-way height would be missed.
    while (next.timePT < 1 - 1e-4f)
        stages.scene.test.frames(1);
    // A third of a second after the press: the finished stage half way, the next one still waiting.
    EXPECT_NEAR(stages.heightOf(stages.finished), -500, 1e-1);
    EXPECT_FLOAT_EQ(stages.heightOf(stages.following), 1000);
    // The next stage starts down only now: 10 frames bring it from 1000 to 500, and 20 bring it to
    // 0.
    stages.scene.test.frames(10);
    EXPECT_NEAR(stages.heightOf(stages.following), 500, 1e-1);
    EXPECT_TRUE(stages.finished->activeSelf());
    stages.scene.test.frames(20);
    EXPECT_FLOAT_EQ(stages.heightOf(stages.following), 0)
        << "in place two thirds of a second after the press";
    EXPECT_FALSE(stages.finished->activeSelf()) << "the finished stage goes, and its button with it";
    EXPECT_FALSE(stages.button->activeSelf());
    EXPECT_TRUE(stages.following->activeSelf());
}

TEST(WriteStageSwitch, TheEndButtonShowsTheFinishScreenAtOnceWhereItWasPlacedAndSlidesNothing) {
    Stages stages(true);
    stages.showButton();
    stages.scene.tap(*stages.button);
    EXPECT_TRUE(stages.following->activeSelf());
    EXPECT_EQ(stages.following->rect().anchoredPosition(), (Vec2{0, 1000}));
    EXPECT_FALSE(stages.button->activeSelf());
    // A whole slide lasts 40 frames, so 60 are enough to expose one that started late.
    stages.scene.test.frames(60);
    EXPECT_TRUE(stages.finished->activeSelf()) << "the last stage stays beneath the finish screen";
    EXPECT_FLOAT_EQ(stages.heightOf(stages.finished), 0);
    EXPECT_FLOAT_EQ(stages.heightOf(stages.following), 1000);
}

TEST(WriteStageSwitch, TheButtonFollowsThePauseState) {
    Stages stages(false);
    stages.showButton();
    Button& button = *stages.button->getComponent<Button>();
    // The order matters: "Null" comes straight after "Pausa" and must leave the button held until
    // "NoPausa" frees it. Each state gets one frame to take effect.
    for (auto [state, usable] :
         {std::pair{"Pausa", false}, std::pair{"Null", false}, std::pair{"NoPausa", true}}) {
        ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = state;
        stages.scene.test.frames(1);
        EXPECT_EQ(button.interactable(), usable) << state;
    }
}
