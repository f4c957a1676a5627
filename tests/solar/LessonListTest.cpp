/*
 * Checks how the button beside the planets' strip opens and closes a lesson list. A tap starts the
 * panel growing or shrinking over twenty frames, and the button stays locked until that ends. The
 * strip's two components are switched off for as long as the panel is open and come back on at the
 * closing tap, before the panel has gone. The tests count frames exactly, and a tap itself uses
 * one.
 */
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "Scripts/MainScene/sistemaSolar/MostrasListaDeLeccionesEnCadaPlaneta.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "tests/shell/ShellTest.h"

using namespace perico;
using namespace perico::test;

namespace {

// A strip of two steps, the list button beside it and the hidden panel.
class LessonList : public ShellTest {
  protected:
    LessonList() {
        test.start("SistemaSolar", [this](Scene& scene) {
            SceneObject& canvas = makeCanvas(scene);
            strip = &makeImage(scene, canvas, "ScrollSistemaSolar", {0, 0}, {1280, 720}).sceneObject();
            SceneObject& content = scene.createInterfaceObject("Contenido", strip);
            // 1620 is two steps of 810, the distance set in pasosMoverMenu below.
            content.rect().setSizeDelta({1620, 600});
            view = &strip->addComponent<ScrollView>();
            view->setContent(content);
            mover = &strip->addComponent<MoveNivelesLeccionesDelPlaneta>();
            mover->pasosMoverMenu = {0, -810};
            mover->claveGuardoDatoPosicionNivelEntroUser = "PosicionMenuSistemaSolar";

            panel = &makeImage(scene, canvas, "ListaLeccionesNeptuno", {100, 0}, {500, 400}).sceneObject();
            // Zero scale and inactive is also the state in which closing leaves the panel, so the
            // first opening starts like later ones.
            panel->transform().setLocalScale({0, 0, 0});
            panel->setActive(false);

            SceneObject& object =
                makeImage(scene, canvas, "ButtonListaNeptuno", {-500, 0}, {100, 100}).sceneObject();
            button = &object.addComponent<Button>();
            object.addComponent<AudioPlayer>().setClip(silentClip("boton", 0.2f));
            list = &object.addComponent<MostrasListaDeLeccionesEnCadaPlaneta>();
            list->contenedorListaLeccionesPlaneta = *panel;
            list->ScrollContenedorPlanetas = *strip;
            button->addListener(Ref<MostrasListaDeLeccionesEnCadaPlaneta>(list),
                                &MostrasListaDeLeccionesEnCadaPlaneta::muestraOcultaListaLeccionesEnPlaneta);
        });
        test.frames(1);
    }

    float scale() const { return panel->transform().localScale().x; }
    // Not the opposite of stripOff: with one component on and the other off both return false, so
    // a half-locked strip fails either check.
    bool stripOn() const { return view->enabled() && mover->enabled(); }
    bool stripOff() const { return !view->enabled() && !mover->enabled(); }

    SceneObject* strip = nullptr;
    SceneObject* panel = nullptr;
    ScrollView* view = nullptr;
    MoveNivelesLeccionesDelPlaneta* mover = nullptr;
    Button* button = nullptr;
    MostrasListaDeLeccionesEnCadaPlaneta* list = nullptr;
};

TEST_F(LessonList, ThePanelGrowsInAThirdOfASecondWithTheButtonLockedAndTheStripStill) {
    tap(button->sceneObject());
    EXPECT_TRUE(list->interruptor);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(stripOff());
    EXPECT_FALSE(button->interactable());

    test.frames(8); // nine frames since the press: almost half way
    // Nine of twenty frames give 0.45, inside the tolerance of 0.06.
    EXPECT_NEAR(scale(), 0.5f, 0.06f);
    EXPECT_EQ(panel->transform().localScale().y, scale());
    tap(button->sceneObject());
    EXPECT_TRUE(list->interruptor) << "a press while the panel grows does nothing";

    // The two taps count one frame each, so 1 + 8 + 1 + 10 makes the twenty frames of a third of a
    // second. The scale must then be exactly 1.
    test.frames(10);
    EXPECT_EQ(scale(), 1);
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(list->animar);
    EXPECT_TRUE(stripOff()) << "the strip stays still while the panel is open";
}

TEST_F(LessonList, ClosingFreesTheStripAtOnceAndHidesThePanelWhenItHasShrunk) {
    tap(button->sceneObject());
    // Waits out the growth, since a tap during it would be ignored and the panel would never start
    // to close.
    test.seconds(0.5);
    tap(button->sceneObject());
    EXPECT_FALSE(list->interruptor);
    EXPECT_TRUE(stripOn());
    EXPECT_FALSE(button->interactable());
    test.frames(8);
    // Shrinking runs from 1 down, so nine frames leave 0.55.
    EXPECT_NEAR(scale(), 0.5f, 0.06f);
    EXPECT_TRUE(panel->activeSelf());
    test.frames(11); // twenty frames since the press
    EXPECT_EQ(scale(), 0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(list->animar);
}

TEST_F(LessonList, WithoutAStripThePanelStillOpensAndCloses) {
    list->ScrollContenedorPlanetas = nullptr;
    tap(button->sceneObject());
    test.seconds(0.5);
    EXPECT_EQ(scale(), 1);
    tap(button->sceneObject());
    test.seconds(0.5);
    EXPECT_FALSE(panel->activeSelf());
    // With no strip assigned, the one in the scene must have been left alone.
    EXPECT_TRUE(stripOn());
}

} // namespace
