#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec3.h"
#include "platform/physics/ContactHandler.h"

#include <string>
#include <vector>

namespace perico {
class Collider2D;
class Slider;
class Text;
} // namespace perico

// The trace score of the letter on the board. It sits on the verifier, a small
// trigger that follows the finger: each checkpoint it meets counts once, for the
// stroke being drawn, and so does each checkpoint on the way between two samples of
// a fast finger; a wiped stroke gives its checkpoints back and the score drops with
// it. The bar follows the share counted, and the completion screen shows it in percent.
class DrawPathChecker : public perico::Behaviour, public perico::ContactHandler {
  public:
    static constexpr const char* tagCheckpoint = "DotCheckerDrawText";

    perico::Ref<perico::SceneObject> screenCompleteDraw;
    perico::Ref<perico::Slider> sliderPercentDrawText;
    perico::Ref<perico::Text> textPercentageDraw;

    std::vector<int> pointsCount;
    int totalCheckPoints = 0;
    int allPoints = 0;
    std::vector<std::string> points;
    bool animateProgress = false;
    float currentPercent = 0;
    float speedAnim = 0;
    float percentage = 0;

    void update() override;
    void onTriggerEnter2D(perico::Collider2D& other) override;

    void Reset();
    void AddPointsCheckerCountByDraw();
    void ResetPointsCheckerCountByDraw();
    void CheckCompleteDraw();
    // The finger went from `desde` to `hasta` (world positions) between two samples:
    // the checkpoints the verifier passed over on the way count as touched.
    void CuentaRecorrido(perico::Vec3 desde, perico::Vec3 hasta);

  private:
    float ValorBarra() const;
    void PonBarra(float valor);
    void Cuenta(perico::SceneObject& punto);
    void Recalcula();
    perico::SceneObject* LetraVisible();

    perico::Ref<perico::SceneObject> letra_;
};
