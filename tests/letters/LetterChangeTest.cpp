// The tracing scene itself: a change of letter wipes the old letter's ink, so that
// the next letter starts on a clean board and the stroke limit counts it alone.

#include "Scenes/Abecedario/AbecedarioScene.h"
#include "Scenes/Abecedario/BoardGeometry.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/Abecedario/CambiaLetrasABC.h"
#include "Scripts/Abecedario/DibujarLetrasABC.h"
#include "Scripts/Abecedario/DrawPathChecker.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "platform/world/Camera.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

namespace {

// Runs the app's own tracing scene instead of a hand-made board, and plays a finger on it in
// coordinates relative to the board's centre.
class TracingScene {
  public:
    TracingScene() {
        // The letter case is saved before the scene starts, so the value is already there while
        // the scene is built.
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::MayusculaOminuscula.nombre), "Minuscula");
        test_.start(AbecedarioScene::name,
                    [](Scene& scene) { AbecedarioScene::build(scene, SceneCatalog::course()); });
        test_.frames(2);
        carousel_ = test_.engine().find("ControladorLetras")->getComponent<CambiaLetrasABC>();
        drawer_ = test_.engine().find("ControladorPizarra")->getComponent<DibujarLetrasABC>();
    }

    // A short stroke across the middle of the board, from `x` to the right.
    void stroke(float x) {
        // Press, four moves of 0.1 and lift take a frame each; with the two frames at the end a
        // stroke lasts eight frames.
        finger(0, {x, 0});
        for (int i = 1; i <= 4; ++i)
            finger(1, {x + 0.1f * static_cast<float>(i), 0});
        finger(2, {x + 0.4f, 0});
        test_.frames(2);
    }
    // An entry of draws can be empty or already marked for destruction, so the size of the list
    // alone would count ink that is on its way out.
    int strokesOnBoard() const {
        int live = 0;
        for (const auto& trazo : drawer_->draws)
            if (trazo && !trazo->isDestroyPending()) ++live;
        return live;
    }
    CambiaLetrasABC& carousel() { return *carousel_; }
    DibujarLetrasABC& drawer() { return *drawer_; }
    void frames(int n) { test_.frames(n); }

  private:
    // Phase 0 presses, 1 moves and anything else lifts. The interface and the touch input both
    // hear of the event before the frame runs, so both see the finger in the same place during
    // that frame.
    void finger(int phase, Vec2 world) {
        Vec2 at = drawer_->mainCamera->worldToScreenPoint({BoardGeometry::centre + world, 0}).xy();
        UiSystem& ui = *test_.engine().system<UiSystem>();
        Input& input = *test_.engine().system<Input>();
        if (phase == 0) {
            ui.pointerDown(1, at);
            input.touchBegan(1, at);
        } else if (phase == 1) {
            ui.pointerMove(1, at);
            input.touchMoved(1, at);
        } else {
            ui.pointerUp(1, at);
            input.touchEnded(1, at);
        }
        test_.frames(1);
    }

    test::TestEngine test_;
    Ref<CambiaLetrasABC> carousel_;
    Ref<DibujarLetrasABC> drawer_;
};

} // namespace

TEST(LetterChange, EveryChangeOfLetterWipesTheBoardAndTheLimitCountsTheNewLetterAlone) {
    TracingScene scene;
    scene.stroke(-1.5f);
    scene.stroke(0.5f);
    ASSERT_EQ(scene.strokesOnBoard(), 2);

    // Each pass wipes two strokes and draws two new ones, so the change to the left also finds ink
    // to remove and the loop ends with two strokes on the current letter.
    for (auto change : {&CambiaLetrasABC::MoverAbcDerecha, &CambiaLetrasABC::MoverAbcIzquierda}) {
        (scene.carousel().*change)();
        // One frame is all the wipe is given: by then the old strokes must be destroyed or marked
        // for it.
        scene.frames(1);
        EXPECT_EQ(scene.strokesOnBoard(), 0) << "the old letter's ink is gone";
        EXPECT_TRUE(scene.drawer().numVertices.empty());
        scene.stroke(-1.5f);
        scene.stroke(0.5f);
    }
    // Two strokes on this letter so far: three more fill the board without erasing it.
    for (int i = 3; i <= AbecedarioScene::maxDraws; ++i)
        scene.stroke(-2.5f + 0.2f * static_cast<float>(i));
    // Nine strokes have been drawn in the scene by now, five of them on this letter. A limit that
    // still counted the earlier letters' strokes would have erased the board on the way and left
    // fewer than five.
    EXPECT_EQ(scene.strokesOnBoard(), AbecedarioScene::maxDraws)
        << "the limit erased nothing of this letter's own";
}
