/*
 * Scores a trace as the share of the letter's checkpoints that the verifier has touched, and
 * slides the bar towards it. DibujarLetrasABC opens a count for each stroke with
 * AddPointsCheckerCountByDraw; contacts then raise the last count, and update() moves the bar. The
 * names in points are kept in the order of contact, which lets a wiped stroke give back its own
 * from the end.
 */
#include "Scripts/Abecedario/DrawPathChecker.h"

#include "Scripts/Abecedario/PointsCheckGenerator.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <numeric>

float DrawPathChecker::ValorBarra() const { return sliderPercentDrawText ? sliderPercentDrawText->value() : 0; }

void DrawPathChecker::PonBarra(float valor) {
    if (sliderPercentDrawText) sliderPercentDrawText->setValue(valor);
}

void DrawPathChecker::update() {
    if (!animateProgress) return;
    // speedAnim is the fraction of the slide done. With a deltaTime of 0.05 it grows by 0.25, so a
    // slide from 0 takes four updates; halfway from 0.2 to 0.4 the bar stands at 0.3.
    speedAnim += 5 * deltaTime();
    PonBarra(currentPercent + (percentage - currentPercent) * std::clamp(speedAnim, 0.0f, 1.0f));
    if (speedAnim >= 1) {
        animateProgress = false;
        speedAnim = 0;
    }
}

void DrawPathChecker::onTriggerEnter2D(perico::Collider2D& other) {
    perico::SceneObject& punto = other.sceneObject();
    if (!punto.compareTag(tagCheckpoint)) return;
    // The total is read from the letter at the first checkpoint after a reset. With 12
    // checkpoints, 3 counted give 0.25.
    if (totalCheckPoints == 0) {
        const PointsCheckGenerator* letra = punto.parent() ? punto.parent()->getComponent<PointsCheckGenerator>() : nullptr;
        if (letra) totalCheckPoints = letra->pointsCount;
    }
    if (std::find(points.begin(), points.end(), punto.name()) != points.end()) return;
    currentPercent = ValorBarra();
    if (!pointsCount.empty()) {
        ++pointsCount.back();
        allPoints = std::accumulate(pointsCount.begin(), pointsCount.end(), 0);
    }
    percentage = totalCheckPoints > 0 ? static_cast<float>(allPoints) / static_cast<float>(totalCheckPoints) : 0;
    points.push_back(punto.name());
    animateProgress = true;
}

// Everything goes, the running total and a moving bar too, so that the next letter
// starts from nothing.
void DrawPathChecker::Reset() {
    points.clear();
    pointsCount.clear();
    totalCheckPoints = 0;
    allPoints = 0;
    percentage = 0;
    currentPercent = 0;
    animateProgress = false;
    speedAnim = 0;
    PonBarra(0);
}

void DrawPathChecker::AddPointsCheckerCountByDraw() { pointsCount.push_back(0); }

// With counts of 4 and 3, the last three names are removed and the counts become 4 and 0, so those
// checkpoints can count again. The minimum keeps the erase within the list.
void DrawPathChecker::ResetPointsCheckerCountByDraw() {
    int k = pointsCount.empty() ? 0 : pointsCount.back();
    points.erase(points.end() - std::min<std::ptrdiff_t>(k, static_cast<std::ptrdiff_t>(points.size())), points.end());
    if (!pointsCount.empty()) pointsCount.back() = 0;
}

// Shows nothing while the score is zero; 7 of 12 gives 58.33 and reads "58%".
void DrawPathChecker::CheckCompleteDraw() {
    float porCiento = percentage * 100;
    if (!(porCiento > 0)) return;
    if (textPercentageDraw) textPercentageDraw->setText(std::to_string(std::lround(porCiento)) + "%");
    screenCompleteDraw.require().setActive(true);
}
