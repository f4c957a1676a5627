#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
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
// stroke being drawn; a wiped stroke gives its checkpoints back. The bar follows the
// share counted, and the completion screen shows it in percent.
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

  private:
    float ValorBarra() const;
    void PonBarra(float valor);
};
